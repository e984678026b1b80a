/*
 * Binds each button to its position in its row and turns a click on it into a shown border and a
 * static choice. Both rows go through `Choose`, which finds the meaning of an index in a table.
 */
#include "game/menus/widgets/mode_selector.h"

#include <array>

namespace busline {
namespace {

template <class T>
using Meaning = std::pair<T, const char*>;

using Mode = ModeSelector::GameMode;
using Weather = ModeSelector::EnvironmentType;

constexpr std::array<Meaning<Mode>, 2> kModes{{{Mode::City, " Mode: City"}, {Mode::Offroad, " Mode: Offroad"}}};
// The position in the table is the button's index, not the enum's value: index 1 is `Night`,
// although `Rainy` comes before it in the enum.
constexpr std::array<Meaning<Weather>, 4> kEnvironments{{{Weather::Day, " Environment: Day"},
                                                         {Weather::Night, " Environment: Night"},
                                                         {Weather::Rainy, " Environment: Rainy"},
                                                         {Weather::Dynamic, " Environment: Dynamic"}}};

template <class T, size_t N>
void Choose(int index, const std::vector<Ref<SceneObject>>& borders, const std::array<Meaning<T>, N>& meanings,
            T& choice) {
    for (int i = 0; i < std::ssize(borders); ++i) SetActive(borders[i], i == index);
    // An index outside the table, such as -1, has by now hidden or moved the borders, but it
    // leaves the choice as it was.
    if (index < 0 || index >= std::ssize(meanings)) return;
    choice = meanings[index].first;
    Log::Info("{}", meanings[index].second);
}

}  // namespace

void ModeSelector::OnStart() {
    const auto connect = [this](const std::vector<Ref<Button>>& buttons, void (ModeSelector::*select)(int)) {
        for (int i = 0; i < std::ssize(buttons); ++i) {
            // Empty slots are skipped without shifting the indices of the buttons after them. `i`
            // is bound by value, so each handler keeps its own.
            if (buttons[i]) buttons[i]->Clicked.Add(this, std::bind_front(select, this, i));
        }
    };
    connect(modeButtons, &ModeSelector::SelectMode);
    connect(environmentButtons, &ModeSelector::SelectEnvironment);
}

void ModeSelector::SelectMode(int index) {
    selectedModeIndex = index;
    Choose(index, modeBorders, kModes, *SelectedMode);
}

void ModeSelector::SelectEnvironment(int index) {
    selectedEnvIndex = index;
    Choose(index, environmentBorders, kEnvironments, *SelectedEnvironment);
}

}  // namespace busline
