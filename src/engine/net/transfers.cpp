/*
 * Runs HTTP requests through one libcurl multi handle on a thread of its own. Send numbers a
 * request, keeps its operation in `waiting` and queues a Transfer, which the pump's thread starts,
 * drives and finishes. Progress and replies return as mail that names the request by number, so
 * `waiting` is touched on the main thread alone. The queue is shared under a mutex, while
 * `running` belongs to the pump's thread until that has been joined.
 */
#include "engine/net/transfers.h"

#include <curl/curl.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/background.h"
#include "engine/core/strings.h"

namespace busline {
namespace {

constexpr long kConnectSeconds = 20;
constexpr long kDeadLineSeconds = 60;
constexpr long kMaxRedirections = 8;
constexpr int kIdleMilliseconds = 1000;
constexpr float kProgressStep = 0.005f;
constexpr int kFirstErrorCode = 400;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// Loopback, and whatever the player's environment exempts already.
std::string HostsWithoutProxy() {
    // Setting CURLOPT_NOPROXY makes libcurl disregard these variables, so their entries are added
    // by hand. A lone `*` is returned as it is, because it is a wildcard only when nothing else is
    // listed.
    const char* own = std::getenv("no_proxy");
    if (!own) own = std::getenv("NO_PROXY");
    if (own && std::string_view(own) == "*") return own;
    return fmt::format("localhost,127.0.0.0/8,127.0.0.1,::1,{}", own ? own : "");
}

}  // namespace

/// One request, from the moment it is handed to the pump's thread. It reports to the main thread by mail.
class Transfers::Transfer {
public:
    Transfer(Transfers& owner, uint64_t id, TransferPlan wanted) : owner(owner), id(id), plan(std::move(wanted)) {
        // The rest of such an address would be lost on the way to the library.
        if (Contains(plan.url, std::string_view("\0", 1))) plan.url.clear();
        Set(CURLOPT_URL, plan.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, StartsWithIgnoreCase(plan.url, "https:") ? "https" : "http,https");
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_USERAGENT, "Busline");
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kDeadLineSeconds);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(plan.options.timeout * 1000));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetMethod();
        for (const std::string& line : plan.options.headers) {
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        // libcurl copies string options but neither this list nor the body in SetMethod, so both
        // have to live as long as the handle.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (!isFinished) RemoveFile();
    }

    CURL* Handle() const { return handle.get(); }

    // Runs on the pump's thread. The file is closed first, because a failed flush must turn the
    // result into an error before the reply is made up.
    void Finish(CURLcode result) {
        if (result == CURLE_OK && !CloseFile()) result = CURLE_WRITE_ERROR;
        HttpReply reply = ReplyFor(result);
        if (!reply.ok) RemoveFile();
        isFinished = true;
        mailbox.Post([&owner = owner, id = id, reply = std::move(reply)] { owner.Finish(id, reply); });
    }

private:
    // The libcurl call is variadic and reads the argument as the type that the option expects, so
    // callers pass exactly a long, a pointer or a curl_off_t, never a plain int.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    void SetMethod() {
        // Returns before redirections are enabled, so a HEAD request reports a 302 itself, and as
        // a success, since it is below 400.
        if (plan.method == TransferPlan::Method::Head) return Set(CURLOPT_NOBODY, 1L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirections);
        if (plan.method != TransferPlan::Method::Post) return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(plan.body.size()));
        Set(CURLOPT_POSTFIELDS, plan.body.data());
        // A redirected save must stay a save, or its 200 would vouch for nothing.
        Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }

    // libcurl passes 1 as the element size, so `count` is in bytes. Returning another number makes
    // it end the transfer with a write error.
    static size_t Receive(const char* bytes, size_t, size_t count, void* self) {
        return static_cast<Transfer*>(self)->Take({bytes, count}) ? count : 0;
    }

    bool Take(std::string_view bytes) {
        received += std::ssize(bytes);
        if (IsTooLong()) return false;
        ReportProgress();
        if (plan.file.empty()) {
            text += bytes;
            return true;
        }
        return OpenFile().write(bytes.data(), std::ssize(bytes)).good();
    }

    bool IsTooLong() const { return received > plan.options.maxBytes; }

    void ReportProgress() {
        curl_off_t length = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // An unknown length comes as -1, which leaves the fraction at 0 and sends no mail.
        const float fraction = length > 0 ? static_cast<float>(received) / static_cast<float>(length) : 0;
        if (fraction < progress + kProgressStep) return;
        progress = fraction;
        // This needs the entry that the finishing mail takes out of `waiting`, so it has to run
        // before that one, which is posted last.
        mailbox.Post([&owner = owner, id = id, fraction] { owner.waiting.at(id).SetProgress(fraction); });
    }

    std::ofstream& OpenFile() {
        if (!file.is_open()) file.open(plan.file, std::ios::binary);
        return file;
    }

    bool CloseFile() {
        if (plan.file.empty()) return true;
        // Opens the file if nothing has arrived, so that an empty reply still makes an empty file.
        OpenFile().close();
        return file.good();
    }

    void RemoveFile() const {
        std::error_code ignored;
        if (!plan.file.empty()) std::filesystem::remove(plan.file, ignored);
    }

    HttpReply ReplyFor(CURLcode result) {
        if (IsTooLong()) return {.error = "The reply is too long"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long code = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &code);
        const bool ok = code < kFirstErrorCode;
        return {ok, static_cast<int>(code), std::move(text), ok ? "" : fmt::format("HTTP {}", code)};
    }

    Transfers& owner;
    uint64_t id;
    TransferPlan plan;
    Mailbox mailbox;
    Owned<curl_slist, curl_slist_free_all> headers;
    // Declared after the plan and the headers, so it is cleaned up before the memory it points to.
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};

    std::string text;
    std::ofstream file;
    int64_t received = 0;
    float progress = 0;
    bool isFinished = false;
};

class Transfers::Pump {
public:
    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex);
        queued.push_back(std::move(transfer));
        curl_multi_wakeup(multi.get());
    }

private:
    void Run(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            StartQueued();
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            FinishEnded();
            // A wakeup sent since the last poll is remembered and ends this one at once, so
            // nothing queued in between has to wait.
            curl_multi_poll(multi.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
        for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi.get(), handle);
    }

    void StartQueued() {
        const std::scoped_lock lock(mutex);
        for (auto& transfer : std::exchange(queued, {})) {
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(multi.get(), handle);
            running[handle] = std::move(transfer);
        }
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            CURL* handle = message->easy_handle;
            // Removing the handle invalidates `message`, so the result is read first. Erasing
            // comes last, because it destroys the Transfer and its handle.
            running.at(handle)->Finish(message->data.result);
            curl_multi_remove_handle(multi.get(), handle);
            running.erase(handle);
        }
    }

    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> queued;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // The last member, so it starts when everything Run uses exists, and is joined before any of
    // that is destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Transfers::Transfers() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    pump = std::make_unique<Pump>();
}

Transfers::~Transfers() = default;

HttpRequest Transfers::Send(TransferPlan plan) {
    const uint64_t id = nextId++;
    pump->Add(std::make_unique<Transfer>(*this, id, std::move(plan)));
    // Making the entry after the hand-over is early enough, as replies arrive by mail on this same
    // thread.
    return waiting[id];
}

void Transfers::Finish(uint64_t id, HttpReply reply) {
    const HttpRequest request = waiting.extract(id).mapped();
    if (reply.ok) return request.Succeed(std::move(reply));
    request.Result() = std::move(reply);
    request.Fail(request.Result().error);
}

}  // namespace busline
