/*
 * Packs each request into a `TransferPlan` and hands it to the `Transfers` system, which returns
 * the running request. Images take two more steps: the reply's bytes are decoded in the
 * background, and the texture is made once that is done.
 */
#include "engine/net/http.h"

#include "engine/core/background.h"
#include "engine/net/transfers.h"

namespace busline {
namespace {

using Method = TransferPlan::Method;

HttpRequest Send(TransferPlan plan) { return Engine::Get<Transfers>().Send(std::move(plan)); }

// The callback holds its own copy of `image`, which shares its outcome with the one the caller got
// from `GetImage`.
void Decode(std::string bytes, const Operation<TexturePtr>& image) {
    const auto decoding =
        Background::Run([bytes = std::move(bytes)](std::stop_token) { return Bitmap::Decode(bytes); });
    decoding.WhenDone(&Engine::Get<Transfers>(), [image](const auto& decoded) {
        // An empty result means that the bytes could not be decoded, although the transfer itself
        // succeeded.
        if (!decoded.Result()) return image.Fail("The reply is not a picture");
        image.Succeed(MakeTexture(std::move(*decoded.Result()), {.wrap = Wrap::Clamp}));
    });
}

}  // namespace

HttpRequest Http::Get(std::string url, HttpOptions options) {
    return Send({Method::Get, std::move(url), std::move(options)});
}

HttpRequest Http::Head(std::string url, HttpOptions options) {
    return Send({Method::Head, std::move(url), std::move(options)});
}

HttpRequest Http::PostJson(std::string url, std::string body, HttpOptions options) {
    // Added behind the caller's own headers, which stay as they are.
    options.headers.emplace_back("Content-Type: application/json");
    return Send({Method::Post, std::move(url), std::move(options), std::move(body)});
}

Operation<TexturePtr> Http::GetImage(std::string url, HttpOptions options) {
    const Operation<TexturePtr> image;
    Get(std::move(url), std::move(options)).WhenDone(&Engine::Get<Transfers>(), [image](const auto& request) {
        // A failed request passes its error on and skips decoding, so the image ends exactly once
        // on either path.
        request.Succeeded() ? Decode(std::move(request.Result().text), image) : image.Fail(request.Error());
    });
    return image;
}

HttpRequest Http::Download(std::string url, std::filesystem::path file, HttpOptions options) {
    // Method and body keep the plan's defaults.
    return Send({.url = std::move(url), .options = std::move(options), .file = std::move(file)});
}

}  // namespace busline
