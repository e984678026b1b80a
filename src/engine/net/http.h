#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/operation.h"
#include "engine/render/texture.h"

namespace busline {

struct HttpOptions {
    float timeout = 0;                 ///< Real seconds for the whole transfer. With 0 only a dead line ends it.
    std::vector<std::string> headers;  ///< Whole lines: "Cache-Control: no-cache".
    int64_t maxBytes = 8 << 20;        ///< A longer reply fails the transfer.
};

struct HttpReply {
    bool ok = false;  ///< The whole reply arrived, with a code below 400.
    int code = 0;     ///< 0 unless a whole reply arrived.
    std::string text;
    std::string error;  ///< Empty when `ok`.

    bool Is200() const { return ok && code == 200; }
};

/// A request under way. It succeeds when its reply is `ok`; `Result()` and `co_await` give the reply either way.
///
///     const HttpReply reply = co_await Http::PostJson(url, ToJson(profile));
class HttpRequest : public Operation<HttpReply> {
public:
    struct Awaiter : Wait {
        Operation<HttpReply> request;

        HttpReply await_resume() const { return request.Result(); }
    };

    Awaiter operator co_await() const { return {Operation::operator co_await(), *this}; }
};

/// Requests leave at once, run off the main thread and end in a later frame, never inside the call.
/// Only http and https are spoken, certificates are verified, and loopback addresses bypass any proxy.
namespace Http {

HttpRequest Get(std::string url, HttpOptions options = {});
/// Does not follow redirections.
HttpRequest Head(std::string url, HttpOptions options = {});
HttpRequest PostJson(std::string url, std::string body, HttpOptions options = {});
/// A PNG or JPEG, decoded off the main thread.
Operation<TexturePtr> GetImage(std::string url, HttpOptions options = {});
/// Streams the body into `file`, with progress. A failure, a full disk included, leaves no file.
HttpRequest Download(std::string url, std::filesystem::path file, HttpOptions options = {});

}  // namespace Http
}  // namespace busline
