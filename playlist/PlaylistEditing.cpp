// The playlist list of the favourites and playlist dialog: adding files and folders, moving,
// removing, clearing, sorting, and playing from the list.
#include <QTreeWidget>

#include "marks/core/MediaExtensions.h"
#include "player/IPlayback.h"
#include "player/IPrompts.h"
#include "playlist/CCollectDlg.h"
#include "playlist/CollectDialogWindow.h"
#include "playlist/core/FolderScan.h"
#include "playlist/core/PlaylistOrder.h"
#include "playlist/core/PositionFile.h"

namespace echoloop::playlist {

// Edits the playlist rows and keeps m_data in step with them. The rows hold the paths, while
// m_data holds the count, position, sort type and the modified flag that decides whether the list
// is written back. Adding, removing and clearing adjust the count themselves; moving and sorting
// leave it alone. Edits reach the settings on OK or when play is pressed, and opening an entry
// closes the dialog through accept().
QStringList CollectDialogWindow::PlaylistItems() const {
    QStringList items;
    items.reserve(m_playlistList->topLevelItemCount());
    for (int i = 0; i < m_playlistList->topLevelItemCount(); ++i) {
        items.append(m_playlistList->topLevelItem(i)->text(0));
    }
    return items;
}

// Leaves the count and the modified flag alone, so FillPlaylist can load saved entries without
// marking them as an edit. The old rows are deleted, and any selection goes with them.
void CollectDialogWindow::SetPlaylistItems(const QStringList& items) {
    m_playlistList->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(items.size());
    for (const QString& path : items) {
        rows.append(new QTreeWidgetItem({path}));
    }
    m_playlistList->addTopLevelItems(rows);
}

int CollectDialogWindow::SelectedPlaylistIndex() const {
    const QList<QTreeWidgetItem*> selected = m_playlistList->selectedItems();
    return selected.isEmpty() ? -1 : m_playlistList->indexOfTopLevelItem(selected.first());
}

void CollectDialogWindow::SelectPlaylistItem(int index) {
    const int count = m_playlistList->topLevelItemCount();
    if (count > 0) {
        // The last item first, so the chosen one ends up near the top when it scrolls back.
        m_playlistList->scrollToItem(m_playlistList->topLevelItem(count - 1));
    }
    m_playlistList->setFocus();
    if (QTreeWidgetItem* item = m_playlistList->topLevelItem(index)) {
        m_playlistList->scrollToItem(item);
        m_playlistList->setCurrentItem(item);
        item->setSelected(true);
    } else {
        m_playlistList->clearSelection();
    }
}

void CollectDialogWindow::AppendToPlaylist(const QString& path) {
    m_playlistList->addTopLevelItem(new QTreeWidgetItem({path}));
    m_data.m_playlistCount += 1;
    m_data.m_playlistModified = true;
}

void CollectDialogWindow::AddPlaylistFileFromDialog() {
    if (const auto choice = m_prompts.OpenFile(marks::MediaOpenFilter())) {
        AppendToPlaylist(choice->path);
    }
}

void CollectDialogWindow::AddPlaylistFolderFromChooser() {
    if (const auto folder = m_prompts.ChooseFolder(tr("选择文件夹"))) {
        AddFolderToPlaylist(*folder);
    }
}

void CollectDialogWindow::AddFolderToPlaylist(const QString& folder) {
    // An empty list takes the folder's remembered place and order along with its files.
    std::optional<PlaylistPosition> remembered;
    if (m_playlistList->topLevelItemCount() == 0) {
        remembered = ReadPositionFile(PositionFileInFolder(folder));
        if (remembered) {
            m_data.m_playlistPos = remembered->position;
            m_data.m_sortType = remembered->sortType;
        }
    }
    for (const QString& path : ScanFolder(folder)) {
        AppendToPlaylist(path);
    }
    m_data.m_playlistModified = true;
    // The sort covers the whole list, not just the files added now. A sort type that is neither of
    // these two keeps the order in which the files were appended.
    if (m_data.m_sortType == SortType::Alphabetical) {
        SortAlphabetically();
    } else if (m_data.m_sortType == SortType::Numeric) {
        SortNumerically();
    }
    // The remembered position is checked only now, when m_playlistCount includes the folder's
    // files. Selecting also has to wait, because sorting rebuilds the rows.
    if (remembered) {
        m_data.m_playlistPos = TakeOverPosition(m_data.m_playlistPos, m_data.m_playlistCount);
        SelectPlaylistItem(m_data.m_playlistPos);
    }
}

void CollectDialogWindow::MoveSelected(Move move) {
    const int index = SelectedPlaylistIndex();
    if (index < 0) {
        return;
    }
    const int target = MoveTarget(index, m_playlistList->topLevelItemCount(), move);
    if (target != index) {
        // The row is taken out before the insertion, so target counts in the shortened list:
        // moving A in A, B, C from 0 to 1 leaves B, C and then gives B, A, C.
        m_playlistList->insertTopLevelItem(target, m_playlistList->takeTopLevelItem(index));
    }
    m_playlistList->clearSelection();
    m_playlistList->setFocus();
    QTreeWidgetItem* item = m_playlistList->topLevelItem(target);
    m_playlistList->setCurrentItem(item);
    item->setSelected(true);
    m_data.m_playlistModified = true;
}

void CollectDialogWindow::RemoveSelectedFromPlaylist() {
    const int index = SelectedPlaylistIndex();
    if (index < 0) {
        return;
    }
    delete m_playlistList->takeTopLevelItem(index);
    m_data.m_playlistCount -= 1;
    m_data.m_playlistModified = true;
    m_playlistList->setFocus();
    if (QTreeWidgetItem* item =
            m_playlistList->topLevelItem(SelectionAfterRemoval(index, m_playlistList->topLevelItemCount()))) {
        m_playlistList->setCurrentItem(item);
        item->setSelected(true);
    }
}

// The position file must be written before the rows and the position are reset, as it needs both.
// m_sortType survives the clear, so a folder added next without a remembered order is sorted the
// same way.
void CollectDialogWindow::ClearPlaylist() {
    if (m_playlistList->topLevelItemCount() > 0) {
        // The folder of the list being cleared remembers where the learner was in it.
        WritePositionFile(PositionFileForEntry(m_playlistList->topLevelItem(0)->text(0)),
                          {m_data.m_playlistPos, m_data.m_sortType});
    }
    m_playlistList->clear();
    m_data.m_playlistCount = 0;
    m_data.m_playlistPos = 0;
    m_data.m_playlistModified = true;
}

void CollectDialogWindow::SortBy(int sortType) {
    QStringList items = PlaylistItems();
    if (sortType == SortType::Alphabetical) {
        // The full qualification reaches the free function; the bare name would find the member,
        // which takes no list.
        echoloop::playlist::SortAlphabetically(items);
    } else {
        echoloop::playlist::SortNumerically(items);
    }
    SetPlaylistItems(items);
    m_data.m_playlistModified = true;
    m_data.m_sortType = sortType;
}

void CollectDialogWindow::SortAlphabetically() {
    SortBy(SortType::Alphabetical);
}

void CollectDialogWindow::SortNumerically() {
    SortBy(SortType::Numeric);
}

bool CollectDialogWindow::OpenPlaylistItem(int index) {
    const QTreeWidgetItem* item = m_playlistList->topLevelItem(index);
    return item && m_playback.OpenRecording(item->text(0), player::OpenOrigin::PlaylistEntry) ==
                       player::OpenOutcome::Opened;
}

// An edited list is written back before the count is checked, so an emptied playlist is saved even
// though the dialog stays open. In order, a selected row wins over the stored position: with row 3
// selected, play starts there and m_playlistPos becomes 3. accept() precedes OnPlayPause so that
// the dialog's saving is over before playback is asked for.
void CollectDialogWindow::PlayFromDialog(bool shuffle) {
    m_data.m_shuffle = shuffle;
    if (m_data.m_playlistModified) {
        m_data.WriteBackPlaylist(m_settings, PlaylistItems());
    }
    const int count = m_playlistList->topLevelItemCount();
    if (count == 0) {
        return; // nothing to play: the dialog stays open
    }
    int index;
    if (shuffle) {
        index = m_data.ShufflePick(count);
    } else {
        const int selected = SelectedPlaylistIndex();
        index = selected >= 0 ? selected : TakeOverPosition(m_data.m_playlistPos, count);
        m_data.m_playlistPos = index;
    }
    if (!OpenPlaylistItem(index)) {
        return;
    }
    accept();
    m_playback.OnPlayPause();
}

// The position moves only after the entry has opened, so a failed double click leaves it where it
// was.
void CollectDialogWindow::OnPlaylistDoubleClick(QTreeWidgetItem* item) {
    const int index = m_playlistList->indexOfTopLevelItem(item);
    if (index < 0 || !OpenPlaylistItem(index)) {
        return;
    }
    m_data.m_playlistPos = index;
    accept();
}

} // namespace echoloop::playlist
