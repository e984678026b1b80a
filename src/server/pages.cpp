/*
 * Serves a handful of fixed HTML pages from text compiled into the program. A name picks an entry
 * of a constant table, and that entry's title and body are set into one frame shared by every
 * page. Nothing changes between calls, so any thread may ask at any time.
 */
#include "server/pages.h"

#include <fmt/format.h>

#include <algorithm>

namespace busline::server {
namespace {

struct Page {
    std::string_view name;
    std::string_view title;
    std::string_view body;
};

// Bodies reach the frame as arguments, not as format strings, so braces in them need no doubling.
// Nothing escapes them either: they are HTML as written.
constexpr Page kPages[] = {
    {"privacy", "Privacy", R"(
<p>This server keeps the name and phone number that you enter, your progress, and the coins and kilometres that rank you.
Unless you named another server, it runs inside the game and all of this stays on your own computer.</p>
<p>The leaderboard shows other players your name, avatar, level, totals and the last four digits of your number.
There is no password: whoever knows your number and can reach this server can read and change your profile.</p>
<p>The game's ads, analytics, crash reports and notifications are local and send nothing. Your music is never uploaded.</p>)"},
    {"terms", "Terms", R"(
<p>Busline is a game, offered as it is and without warranty. Coins, gems and items have no value outside it.</p>
<p>Use only a phone number that is yours, and a name that others can bear to read.</p>)"},
    {"contact", "Contact", R"(
<p>For help with a profile, or to have one removed, ask whoever runs this server.
If you did not name a server, that is you: the profiles are in the game's data folder.</p>)"},
    {"faq", "Questions and answers", R"(
<h2>Why does the game ask for my phone number?</h2>
<p>It is the key to your profile. Enter it on another installation that uses this server to get your progress back.</p>
<h2>How is the leaderboard ranked?</h2>
<p>By all the coins you have ever earned. Spending them costs you no places.</p>
<h2>Which keys drive the bus?</h2>
<p>The pause panel lists them.</p>
<h2>Do I need the internet?</h2>
<p>Only to reach a server on another computer.</p>)"},
    {"update", "Updating", R"(
<p>Fetch the newest source from where you got the game and run <code>./play</code> again. Your progress is kept.</p>)"},
};

// A format string: {0} is the title, used twice, and {1} the body. The braces of the CSS are
// doubled because fmt would read a single one as a field.
constexpr std::string_view kFrame = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Busline: {0}</title>
<style>
body {{ max-width: 40em; margin: 3em auto; padding: 0 1em; background: #101B2E; color: #fff; font: 18px/1.5 sans-serif }}
h1, h2 {{ color: #F3CB47 }} h2 {{ font-size: 1.1em }}
</style>
<h1>{0}</h1>{1}
</html>
)";

}  // namespace

std::optional<std::string> WebPage(std::string_view name) {
    // The match is exact, so "Privacy" finds nothing while "privacy" does.
    const Page* page = std::ranges::find(kPages, name, &Page::name);
    if (page == std::end(kPages)) return std::nullopt;
    return fmt::format(kFrame, page->title, page->body);
}

}  // namespace busline::server
