/*
 * Checks what the music panel shows with an empty folder, with a song in it at the start, and with
 * a song that arrives during play. The tests write real song files into the session's folder and
 * then open the panel through OpenPanel().
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "game/shell/localization.h"
#include "support/play_session.h"
#include "support/song_file.h"

namespace busline {
namespace {

void OpenPanel(const PlaySession& play) {
    ASSERT_TRUE(play.WaitForBoot());
    play.ui.ClickWhenReady("Music");
    play.Run(1);
}

TEST(MusicPanel, NamesTheFolderWhenItIsEmptyAndElseTheTrack) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
    OpenPanel(play);
    EXPECT_TRUE(IsShown(Localized("MUSIC_NONE_FOUND")) && IsShown((play.folder.Path() / "music").string()));
    play.Shot("music-none");

    WriteSong(play.folder.Path() / "music/song.wav", {"Coast Road", "The Conductors"});
    // The file is written before the restart, so the new run meets it from its start.
    play.Restart();
    OpenPanel(play);
    EXPECT_TRUE(IsShown("Coast Road") && IsShown("The Conductors"));
    play.Shot("music-playing");
}

TEST(MusicPanel, FindsASongThatCameWhileTheGameRan) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot());
    play.Run(2);
    WriteSong(play.folder.Path() / "music/later.wav", {"Late Bus", "The Conductors"});
    OpenPanel(play);
    EXPECT_TRUE(play.RunUntil([] { return IsShown("Late Bus"); }, 5));
}

}  // namespace
}  // namespace busline
