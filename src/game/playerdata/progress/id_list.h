#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/saved_settings.h"

// Lists of item ids, saved as text: "1,4,7".
namespace busline {

using IdList = std::vector<int>;

/// Pieces that are not whole numbers are skipped: "1, 4,,x,7" gives 1, 4 and 7.
IdList ParseIntArray(std::string_view text, char separator = ',');
std::string JoinIds(const IdList& ids, char separator = ',');

IdList LoadArray(const SavedKey<std::string>& key);
void SaveArray(const SavedKey<std::string>& key, const IdList& ids);
bool HoldsId(const SavedKey<std::string>& key, int id);

}  // namespace busline
