#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/engine.h"
#include "engine/net/http.h"

namespace busline {

struct TransferPlan {
    enum class Method { Get, Head, Post };

    Method method = Method::Get;
    std::string url;
    HttpOptions options;
    std::string body;
    std::filesystem::path file;  ///< Takes the reply's body in place of its text.
};

/// Runs every HTTP transfer on one thread. Quitting abandons those that are still under way.
class Transfers final : public System {
public:
    Transfers();
    ~Transfers() override;

    HttpRequest Send(TransferPlan plan);

private:
    class Transfer;
    class Pump;

    void Finish(uint64_t id, HttpReply reply);

    /// Operations belong to the main thread, so the pump knows them only by number.
    std::map<uint64_t, HttpRequest> waiting;
    uint64_t nextId = 0;
    std::unique_ptr<Pump> pump;
};

}  // namespace busline
