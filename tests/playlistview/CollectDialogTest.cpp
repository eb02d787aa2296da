/*
 * Drives the favourites and playlist dialog through the view's own command, with scripted answers
 * in place of the learner. A test seeds the settings, starts the harness, and passes RunDialog a
 * function that presses buttons by object name and inspects both lists. Playlist edits show up in
 * the controller's m_collectDlg while the dialog is still open, whereas favourites reach the
 * settings when it closes as OK. What was stored is then read back from the settings, the view or
 * the position file on disk.
 */
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "player/core/CommandIds.h"
#include "playlist/CollectDialogWindow.h"
#include "playlist/core/PlaylistOrder.h"
#include "playlist/core/PositionFile.h"
#include "tests/playlistview/PlaylistHarness.h"
#include "tests/support/TestFiles.h"

namespace Cmd = echoloop::player::Cmd;
namespace EditorState = echoloop::engine::EditorState;
using echoloop::playlist::CollectDialogWindow;
using echoloop::playlist::Move;
using echoloop::test::MakeWavs;
using echoloop::test::StorePlaylist;
using echoloop::test::ViewHarness;

namespace {

// Runs the favourites dialog (F5) with act doing what the learner does in it; answer is what the
// dialog's own loop would return when act leaves it open (true: OK, false: Cancel).
void RunDialog(ViewHarness& h, const std::function<void(CollectDialogWindow&)>& act, bool answer = true) {
    h.prompts.dialogAnswer = answer;
    // The cast is to a reference, so a dialog of another type ends the test with std::bad_cast
    // instead of passing a null pointer to act.
    h.prompts.onDialog = [&act](QWidget& widget) { act(dynamic_cast<CollectDialogWindow&>(widget)); };
    h.view->OnCommand(Cmd::Favourites);
    // The hook refers to act, which dies with this call, so it must be gone before another dialog
    // can open.
    h.prompts.onDialog = nullptr;
}

void Press(CollectDialogWindow& w, const char* objectName) {
    auto* button = w.findChild<QPushButton*>(objectName);
    // A failed ASSERT leaves this helper but not the calling test, so the button's name is printed
    // to explain the failures that follow.
    ASSERT_TRUE(button) << objectName;
    button->click();
}

QStringList Texts(QTreeWidget* list, int column = 0) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        texts.append(list->topLevelItem(i)->text(column));
    }
    return texts;
}

// Gives the row of the first selected item, or -1 when nothing is selected.
int Selected(QTreeWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

void Select(QTreeWidget* list, int index) {
    // Clearing first leaves exactly one row selected, whatever a previous step had chosen.
    list->clearSelection();
    list->topLevelItem(index)->setSelected(true);
}

// Reads as many entries as the stored count says, so older keys above the count do not appear in
// the result.
QStringList StoredEntries(ViewHarness& h, const char* section, const IntKey& count) {
    QStringList entries;
    for (int n = 0; n < h.settings->Read(count); ++n) {
        entries.append(h.settings->ReadString(section, Keys::EntryKey(n)));
    }
    return entries;
}

} // namespace

TEST(CollectDialog, EveryControlHasAnAccessibleName) {
    ViewHarness h;
    h.Start();
    RunDialog(h, [](CollectDialogWindow& w) {
        EXPECT_EQ(w.windowTitle(), "收藏夹与播放列表");
        EXPECT_EQ(w.FavouritesList()->accessibleName(), "收藏夹");
        EXPECT_EQ(w.PlaylistList()->accessibleName(), "播放列表");
        QStringList names;
        for (QPushButton* button : w.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
            names.append(button->accessibleName());
        }
        EXPECT_EQ(names.size(), 21);
        // removeDuplicates returns how many names it took out, so 0 means that the names differ
        // from one another.
        EXPECT_EQ(names.removeDuplicates(), 0) << "a screen reader could not tell two buttons apart";
    });
}

TEST(CollectDialog, FavouriteFoldersComeBeforeFilesAndOkKeepsThem) {
    ViewHarness h;
    // Folders and files have separate sections and separate counts, and both number their entries
    // from F0. They are written before Start so that the view finds them when it comes up.
    h.settings->Write(Keys::CollectFoldCount, 2);
    h.settings->WriteString(Keys::kCollectFoldSection, "F0", "/m/A");
    h.settings->WriteString(Keys::kCollectFoldSection, "F1", "/m/B");
    h.settings->Write(Keys::CollectFileCount, 3);
    for (int n = 0; n < 3; ++n) {
        h.settings->WriteString(Keys::kCollectFileSection, Keys::EntryKey(n), QString("/m/f%1.mp3").arg(n));
    }
    h.Start();
    // Queued in advance for the folder prompt that favAddFolder brings up.
    h.prompts.folderAnswers.push_back(QString("/m/C"));
    RunDialog(h, [&h](CollectDialogWindow& w) {
        // A file shows its bare name in column 0 and its folder in column 1; a folder shows its
        // full path in both.
        EXPECT_EQ(Texts(w.FavouritesList(), 0), (QStringList{"/m/A", "/m/B", "f0.mp3", "f1.mp3", "f2.mp3"}));
        EXPECT_EQ(Texts(w.FavouritesList(), 1), (QStringList{"/m/A", "/m/B", "/m/", "/m/", "/m/"}));
        Press(w, "favAddFolder");
        EXPECT_EQ(h.prompts.folderTitles, QStringList{"选择文件夹"});
        // The new folder goes behind the two existing folders and ahead of f0.mp3, so it lands at
        // index 2 and not at the end of the list.
        EXPECT_EQ(Texts(w.FavouritesList()).indexOf("/m/C"), 2);
        Select(w.FavouritesList(), 1);
        Press(w, "favRemove");
        EXPECT_EQ(w.FavouriteFolderCount(), 2);
        EXPECT_EQ(w.FavouriteFileCount(), 3);
        // Removing /m/B from row 1 moves /m/C up into that row, and the selection stays on the row
        // number.
        EXPECT_EQ(Selected(w.FavouritesList()), 1);
        // The rows are now /m/A, /m/C, f0, f1, f2, so row 4 is f2.mp3. No row follows it, which is
        // why the selection falls back to row 3.
        Select(w.FavouritesList(), 4);
        Press(w, "favRemove");
        EXPECT_EQ(Selected(w.FavouritesList()), 3) << "the new last item";
        Press(w, "favAddCurrent"); // no file open: nothing is added
        Press(w, "ok");
    });
    // /m/B was removed and /m/C added, so two folders remain; of the files, f2.mp3 is gone.
    EXPECT_EQ(StoredEntries(h, Keys::kCollectFoldSection, Keys::CollectFoldCount),
              (QStringList{"/m/A", "/m/C"}));
    EXPECT_EQ(StoredEntries(h, Keys::kCollectFileSection, Keys::CollectFileCount),
              (QStringList{"/m/f0.mp3", "/m/f1.mp3"}));
}

TEST(CollectDialog, CancelDropsFavouritesAndTakesThePositionFromTheSettings) {
    ViewHarness h;
    const QStringList files = MakeWavs(h, "track", 3);
    StorePlaylist(h, files, 0);
    h.Start();
    auto& v = *h.view;
    // Two steps from the stored position 0 bring the position in memory to 2, while the settings
    // still say 0. That difference is what shows below where Cancel takes its value from.
    v.OnCommand(Cmd::WindowDownOrNextTrack);
    v.OnCommand(Cmd::WindowDownOrNextTrack);
    ASSERT_EQ(h.Playlist().m_collectDlg.m_playlistPos, 2);
    h.prompts.fileAnswers.push_back(IPrompts::FileChoice{files[1], 1});
    RunDialog(h, [](CollectDialogWindow& w) {
        EXPECT_EQ(Selected(w.PlaylistList()), 2) << "the current entry is the selected item";
        Press(w, "favAddFile");
        EXPECT_EQ(w.FavouriteFileCount(), 1);
        Press(w, "cancel");
    });
    EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistPos, 0) << "the position stored at the last shutdown";
    EXPECT_EQ(h.settings->Read(Keys::CollectFileCount), 0);
    // Opened a second time to see that the dropped favourite is gone from memory too, not just
    // absent from the settings.
    RunDialog(
        h, [](CollectDialogWindow& w) { EXPECT_EQ(w.FavouriteFileCount(), 0); }, false);
}

TEST(CollectDialog, AFavouriteOpensOutsideThePlaylist) {
    ViewHarness h;
    const QStringList files = MakeWavs(h, "track", 2);
    StorePlaylist(h, files);
    h.settings->Write(Keys::CollectFoldCount, 1);
    h.settings->WriteString(Keys::kCollectFoldSection, "F0", h.m_dir.path());
    h.settings->Write(Keys::CollectFileCount, 1);
    h.settings->WriteString(Keys::kCollectFileSection, "F0", files[1]);
    h.Start();
    auto& v = *h.view;
    // With nothing loaded, this command starts the playlist, so there is an active playlist for
    // the favourite to end.
    v.OnCommand(Cmd::PlayPause);
    ASSERT_EQ(h.Playlist().m_playlistActive, 1);
    // A folder favourite asks for a file in it; cancelling that keeps the dialog open, unchanged.
    RunDialog(
        h,
        [&](CollectDialogWindow& w) {
            Select(w.FavouritesList(), 0);
            Press(w, "favOpen");
            // openFolders records the folder in which a file was asked for. No file answer is
            // queued, which stands for the learner cancelling.
            EXPECT_EQ(h.prompts.openFolders, QStringList{h.m_dir.path()});
            EXPECT_EQ(w.result(), 0);
            EXPECT_EQ(v.m_mediaPath, files[0]);
            Select(w.FavouritesList(), 1);
            Press(w, "favOpen");
            EXPECT_EQ(w.result(), int(QDialog::Accepted));
        },
        false);
    EXPECT_EQ(v.m_mediaPath, files[1]);
    // files[1] is also an entry of the playlist, but opening it as a favourite still switches the
    // playlist off.
    EXPECT_EQ(h.Playlist().m_playlistActive, 0);
    EXPECT_EQ(h.settings->Read(Keys::CollectFileCount), 1) << "closing as OK saves the favourites";
}

TEST(CollectDialog, AFolderJoinsKindByKindAndAnEmptyListTakesItsPositionFile) {
    // The folder holds five files. Unsorted, they come in the order mp2, mp3, wav, ogg, wma. With
    // sort type 2 the keys are 0, 0, 3, 7, 10, because the digit in the extension .mp2 is not part
    // of the name, and stored position 3 then selects x7.wma. Position 9 is beyond the five
    // entries and becomes 0. With sort type 1, position 1 selects c.mp2.
    const struct {
        int storedPosition, storedSort; // -1: no position file
        QStringList expected;
        int expectedSelection;
    } cases[] = {
        {-1, 0, {"c.mp2", "Unit10.mp3", "a.wav", "Unit3.ogg", "x7.wma"}, -1},
        {3, 2, {"c.mp2", "a.wav", "Unit3.ogg", "x7.wma", "Unit10.mp3"}, 3},
        {9, 2, {"c.mp2", "a.wav", "Unit3.ogg", "x7.wma", "Unit10.mp3"}, 0},
        {1, 1, {"a.wav", "c.mp2", "Unit10.mp3", "Unit3.ogg", "x7.wma"}, 1},
    };
    const auto names = [](const QStringList& paths) {
        QStringList result;
        for (const QString& path : paths) {
            result.append(path.section('/', -1));
        }
        return result;
    };
    for (const auto& c : cases) {
        ViewHarness h;
        QDir(h.m_dir.path()).mkdir("lessons");
        QDir(h.m_dir.path()).mkdir("more");
        // One file of each kind, so the file system's order within a kind does not matter here.
        for (const char* name : {"lessons/Unit10.mp3", "lessons/a.wav", "lessons/c.mp2", "lessons/Unit3.ogg",
                                 "lessons/x7.wma", "more/Unit2.mp3", "more/Unit1.wav"}) {
            ASSERT_TRUE(echoloop::test::WriteBytes(h.Path(name), "x"));
        }
        if (c.storedPosition >= 0) {
            ASSERT_TRUE(echoloop::playlist::WritePositionFile(
                            echoloop::playlist::PositionFileInFolder(h.Path("lessons")),
                            {c.storedPosition, c.storedSort})
                            .Written());
        }
        // This second position file is there to be ignored: its folder joins a list that already
        // has entries, so neither its position 4 nor its sort type 1 may be taken over.
        ASSERT_TRUE(echoloop::playlist::WritePositionFile(
                        echoloop::playlist::PositionFileInFolder(h.Path("more")), {4, 1})
                        .Written());
        h.Start();
        auto& d = h.Playlist().m_collectDlg;
        RunDialog(h, [&](CollectDialogWindow& w) {
            w.AddFolderToPlaylist(h.Path("lessons"));
            EXPECT_EQ(names(w.PlaylistItems()), c.expected) << c.storedPosition;
            EXPECT_EQ(Selected(w.PlaylistList()), c.expectedSelection) << c.storedPosition;
            EXPECT_EQ(d.m_sortType, c.storedSort);
            // A folder joining a list that is not empty leaves the position as it is, but the
            // whole list is sorted again.
            const int position = d.m_playlistPos;
            w.AddFolderToPlaylist(h.Path("more"));
            EXPECT_EQ(d.m_playlistPos, position);
            EXPECT_EQ(d.m_sortType, c.storedSort);
            EXPECT_EQ(d.m_playlistCount, 7);
            // Sorting a copy once more must change nothing, which shows that the list was already
            // in order. It works for the numeric sort too because entries with equal keys keep
            // their order.
            QStringList resorted = w.PlaylistItems();
            if (c.storedSort == 2) {
                echoloop::playlist::SortNumerically(resorted);
            } else if (c.storedSort == 1) {
                echoloop::playlist::SortAlphabetically(resorted);
            }
            EXPECT_EQ(resorted, w.PlaylistItems());
            // With sort type 0 the new folder is appended behind the first five entries, and
            // within it the mp3 again comes before the wav.
            if (c.storedSort == 0) {
                EXPECT_EQ(names(w.PlaylistItems()).mid(5), (QStringList{"Unit2.mp3", "Unit1.wav"}));
            }
        });
        // RunDialog answers OK by default, so the joined list of five and two entries has been
        // stored by now.
        EXPECT_EQ(h.settings->Read(Keys::PlaylistCount), 7);
    }
}

TEST(CollectDialog, MovesStopAtTheEndsAndStillMarkTheListModified) {
    ViewHarness h;
    StorePlaylist(h, {"/l/a.mp3", "/l/b.mp3", "/l/c.mp3"});
    h.Start();
    RunDialog(h, [&h](CollectDialogWindow& w) {
        // The first entry cannot go higher, so the order stays the same, but the modified flag is
        // set all the same.
        Select(w.PlaylistList(), 0);
        Press(w, "listUp");
        EXPECT_TRUE(h.Playlist().m_collectDlg.m_playlistModified);
        EXPECT_EQ(w.PlaylistItems(), (QStringList{"/l/a.mp3", "/l/b.mp3", "/l/c.mp3"}));
        Press(w, "listBottom");
        EXPECT_EQ(w.PlaylistItems(), (QStringList{"/l/b.mp3", "/l/c.mp3", "/l/a.mp3"}));
        // The selection travels with the moved entry, and the next moves depend on that.
        EXPECT_EQ(Selected(w.PlaylistList()), 2);
        // Row 1 is c.mp3. To the top gives c, b, a, and one step down gives b, c, a again, with
        // c.mp3 still selected in row 1.
        Select(w.PlaylistList(), 1);
        Press(w, "listTop");
        Press(w, "listDown");
        EXPECT_EQ(w.PlaylistItems(), (QStringList{"/l/b.mp3", "/l/c.mp3", "/l/a.mp3"}));
        Press(w, "listRemove");
        EXPECT_EQ(w.PlaylistItems(), (QStringList{"/l/b.mp3", "/l/a.mp3"}));
        // c.mp3 was removed from row 1, and a.mp3 moved up into the row that stays selected.
        EXPECT_EQ(Selected(w.PlaylistList()), 1);
        EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistCount, 2);
        Press(w, "ok");
    });
    EXPECT_EQ(h.Playlist().m_collectDlg.m_playlist, (QStringList{"/l/b.mp3", "/l/a.mp3"}));
    EXPECT_EQ(h.settings->Read(Keys::PlaylistCount), 2);
    // Storing a shorter list lowers the count without deleting the old F2, so a reader must go by
    // the count and not by which keys exist.
    EXPECT_EQ(h.settings->ReadString(Keys::kPlaylistSection, "F2"), "/l/c.mp3")
        << "keys beyond the count stay";
}

TEST(CollectDialog, SortsNumericallyStablyAndAlphabeticallyByPath) {
    ViewHarness h;
    StorePlaylist(
        h, {"/l/Unit10.mp3", "/l/Unit2.mp3", "/k/Unit1.mp3", "/l/Intro.mp3", "/l/b5.mp3", "/l/a5.mp3"});
    h.Start();
    RunDialog(h, [&h](CollectDialogWindow& w) {
        // The keys are Intro 0, Unit1 1, Unit2 2, b5 and a5 both 5, Unit10 10. b5.mp3 stays ahead
        // of a5.mp3 because it was stored first.
        Press(w, "listSortNumeric");
        EXPECT_EQ(w.PlaylistItems(), (QStringList{"/l/Intro.mp3", "/k/Unit1.mp3", "/l/Unit2.mp3", "/l/b5.mp3",
                                                  "/l/a5.mp3", "/l/Unit10.mp3"}));
        EXPECT_EQ(h.Playlist().m_collectDlg.m_sortType, 2);
        Press(w, "listSortAlpha");
        // Folder /k sorts before /l whatever the file names are. Digits compare as characters
        // here, so Unit10 comes before Unit2, and case does not count, so Intro falls between b5
        // and Unit10.
        EXPECT_EQ(w.PlaylistItems(), (QStringList{"/k/Unit1.mp3", "/l/a5.mp3", "/l/b5.mp3", "/l/Intro.mp3",
                                                  "/l/Unit10.mp3", "/l/Unit2.mp3"}));
        EXPECT_EQ(h.Playlist().m_collectDlg.m_sortType, 1);
    });
}

TEST(CollectDialog, ClearAllWritesThePositionFileOfTheFirstItemsFolder) {
    ViewHarness h;
    QDir(h.m_dir.path()).mkdir("Lessons");
    // The two entries name different folders, and the position is 1, so a file written beside the
    // current entry instead of the first would be noticed.
    StorePlaylist(h, {h.Path("Lessons/Unit1.mp3"), h.Path("Other/Unit2.mp3")}, 1, 2);
    h.Start();
    RunDialog(h, [&h](CollectDialogWindow& w) {
        Press(w, "listClear");
        EXPECT_EQ(w.PlaylistList()->topLevelItemCount(), 0);
        // The list is empty now, so its position goes back to 0; the old one lives on in the
        // position file.
        EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistPos, 0);
        EXPECT_EQ(h.Playlist().m_collectDlg.m_sortType, 2) << "the sort type is kept";
    });
    // The file holds position 1, the value from before the clearing, and sort type 2. The position
    // therefore has to be written before it is reset, and the folder taken from the first entry
    // before the list is emptied.
    EXPECT_EQ(echoloop::test::ReadBytes(h.Path("Lessons/playlist.bin")),
              QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00", 8));
    EXPECT_EQ(h.settings->Read(Keys::PlaylistCount), 0);
}

TEST(CollectDialog, PlayingAnEmptiedListStoresItAndStaysOpen) {
    ViewHarness h;
    StorePlaylist(h, {"/l/a.mp3"});
    h.Start();
    RunDialog(
        h,
        [&h](CollectDialogWindow& w) {
            Press(w, "listClear");
            Press(w, "listPlayShuffled");
            // The emptied list is stored by the play button itself, without the dialog having been
            // closed by OK.
            EXPECT_EQ(h.settings->Read(Keys::PlaylistCount), 0);
            EXPECT_EQ(w.result(), 0) << "the dialog stays open";
            // Shuffle is switched on even though there was nothing to play.
            EXPECT_TRUE(h.Playlist().m_collectDlg.m_shuffle);
        },
        false);
}

TEST(CollectDialog, DoubleClickOpensWithoutPlayingAndPlayInOrderStarts) {
    for (bool doubleClick : {true, false}) {
        ViewHarness h;
        const QStringList files = MakeWavs(h, "track", 3);
        StorePlaylist(h, files);
        h.Start();
        auto& v = *h.view;
        RunDialog(
            h,
            [&](CollectDialogWindow& w) {
                if (doubleClick) {
                    // Emitting the signal reaches the dialog's handler directly, without the
                    // window having to be shown or a mouse event being placed on the row.
                    emit w.PlaylistList()->itemDoubleClicked(w.PlaylistList()->topLevelItem(1), 0);
                } else {
                    Select(w.PlaylistList(), 1);
                    Press(w, "listPlayInOrder");
                }
                // The loop's scripted answer is false, so Accepted shows that both ways in close
                // the dialog themselves.
                EXPECT_EQ(w.result(), int(QDialog::Accepted));
            },
            false);
        EXPECT_EQ(v.m_mediaPath, files[1]);
        EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistPos, 1);
        EXPECT_EQ(h.Playlist().m_playlistActive, 1);
        // Both ways load the entry and activate the playlist; they differ in whether the editor is
        // playing afterwards.
        EXPECT_EQ(v.m_editor->GetState(), doubleClick ? EditorState::Idle : EditorState::Playing);
    }
}

TEST(CollectDialog, AFavouriteReplacesThePlaylist) {
    ViewHarness h;
    QDir(h.m_dir.path()).mkdir("lessons");
    ASSERT_TRUE(echoloop::test::WriteBytes(h.Path("lessons/one.mp3"), "x"));
    StorePlaylist(h, {"/l/a.mp3", "/l/b.mp3"});
    h.settings->Write(Keys::CollectFoldCount, 1);
    h.settings->WriteString(Keys::kCollectFoldSection, "F0", h.Path("lessons"));
    h.settings->Write(Keys::CollectFileCount, 1);
    h.settings->WriteString(Keys::kCollectFileSection, "F0", "/m/f.mp3");
    h.Start();
    RunDialog(h, [&h](CollectDialogWindow& w) {
        // Folders are listed first, so row 0 is the lessons folder and row 1 the file /m/f.mp3.
        Select(w.FavouritesList(), 1);
        Press(w, "favToPlaylist");
        // favToPlaylist adds to the end and keeps the existing entries, unlike favReplace below.
        EXPECT_EQ(w.PlaylistItems(), (QStringList{"/l/a.mp3", "/l/b.mp3", "/m/f.mp3"}));
        Select(w.FavouritesList(), 0);
        Press(w, "favReplace");
        // A folder is replaced by the audio files found in it, so the list holds one.mp3 and not
        // the folder's own path.
        EXPECT_EQ(w.PlaylistItems(), QStringList{h.Path("lessons/one.mp3")});
        EXPECT_EQ(h.Playlist().m_collectDlg.m_playlistCount, 1);
        w.FavouritesList()->clearSelection();
        Press(w, "favReplace");
        EXPECT_TRUE(w.PlaylistItems().isEmpty()) << "with no favourite selected the list is only cleared";
    });
}

TEST(CollectDialog, ADoubleRightClickOnAFavouriteReplacesThePlaylist) {
    ViewHarness h;
    StorePlaylist(h, {"/l/a.mp3", "/l/b.mp3"});
    h.settings->Write(Keys::CollectFileCount, 2);
    h.settings->WriteString(Keys::kCollectFileSection, "F0", "/m/f.mp3");
    h.settings->WriteString(Keys::kCollectFileSection, "F1", "/m/g.mp3");
    h.Start();
    RunDialog(h, [](CollectDialogWindow& w) {
        // Showing the dialog gives the tree its layout, which the row rectangles and itemAt below
        // depend on.
        w.show();
        QTreeWidget* favourites = w.FavouritesList();
        const QPoint at = favourites->visualItemRect(favourites->topLevelItem(1)).center();
        ASSERT_EQ(favourites->itemAt(at), favourites->topLevelItem(1));
        QMouseEvent right(QEvent::MouseButtonDblClick, at, favourites->viewport()->mapToGlobal(at),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        // An item view gets its mouse events through its viewport, so the event goes there and its
        // position is in viewport coordinates.
        QCoreApplication::sendEvent(favourites->viewport(), &right);
        EXPECT_EQ(w.PlaylistItems(), QStringList{"/m/g.mp3"});
        // Outside any item nothing happens.
        const QPoint below(at.x(), favourites->viewport()->height() - 2);
        ASSERT_EQ(favourites->itemAt(below), nullptr);
        QMouseEvent outside(QEvent::MouseButtonDblClick, below, favourites->viewport()->mapToGlobal(below),
                            Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(favourites->viewport(), &outside);
        EXPECT_EQ(w.PlaylistItems(), QStringList{"/m/g.mp3"});
    });
}

TEST(CollectDialog, OpensByItselfAtStartWhenAskedAndNoFileWasNamed) {
    for (bool named : {false, true}) {
        ViewHarness h;
        h.settings->Write(Keys::PrefAutoCollect, 1);
        const QString file = h.MakeWav("named.wav", 1);
        h.Start();
        if (named) {
            h.view->SetStartFile(file);
        }
        int shown = 0;
        // Opening the dialog by command before any time has passed proves that the counter works,
        // so a missing second opening cannot be mistaken for a broken hook.
        RunDialog(h, [&shown](CollectDialogWindow&) { ++shown; });
        ASSERT_EQ(shown, 1) << "F5 shows it";
        // RunDialog has removed its hook, so a new one is needed to count an opening that comes
        // from the view itself.
        h.prompts.onDialog = [&shown](QWidget&) { ++shown; };
        h.Advance(100);
        // Without a named file the automatic opening raises the count from 1 to 2; with one it
        // stays at 1, and the named file is loaded instead.
        EXPECT_EQ(shown, named ? 1 : 2) << named;
        EXPECT_EQ(h.view->m_fileLoaded, named ? 1 : 0);
    }
}
