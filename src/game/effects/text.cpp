/*
 * Animates a label's text over time, either by typing out a string or by counting from one number
 * to another.
 */
#include "game/effects/text.h"

#include "engine/core/strings.h"

namespace busline::fx {

Routine Play(Typewriter typing, Ref<Label> label, std::string text, Action typed) {
    if (label && typing.startDelay > 0) co_await RealSeconds(typing.startDelay);
    if (label) label->text.clear();
    // Works on whole code points, so a multi-byte letter is never cut in two.
    const std::u32string letters = DecodeUtf8(text);
    for (size_t at = 0; label && at < letters.size(); ++at) {
        const bool isTag = letters[at] == U'<';
        // Jumps to the end of the tag: "<b>Hi</b>" appears as "<b>", "<b>H", "<b>Hi" and then
        // whole, with `typed` called twice.
        if (isTag) at = letters.find(U'>', at);
        if (at == letters.npos) break;
        label->text = EncodeUtf8(std::u32string_view(letters).substr(0, at + 1));
        if (isTag) continue;
        if (typed) typed();
        co_await RealSeconds(typing.charDelay);
    }
}

Routine Play(CountUp count, Ref<Label> label, int from, int to, std::function<std::string(int)> wording, Action tick) {
    const int64_t span = int64_t{to} - from;
    // From 0 to 200 with 10 ticks the stride is 20. A short count, such as 0 to 7, or one that
    // runs downwards gets a stride of 1.
    const int64_t stride = count.ticks > 0 ? std::max<int64_t>(1, span / count.ticks) : 1;
    int shown = from;
    co_await Animate(ObjectOf(label), count.duration, [&](float t) {
        const int value = RoundToInt(from + static_cast<double>(span) * SmoothStep(t));
        label->text = wording(value);
        // The exchange stands first so that `shown` is updated even when no tick follows.
        if (std::exchange(shown, value) != value && (int64_t{value} - from) % stride == 0 && tick) tick();
    });
}

}  // namespace busline::fx
