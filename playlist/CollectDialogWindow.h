#pragma once

#include <QDialog>
#include <QStringList>

#include "playlist/core/ListEdits.h"

class CCollectDlg;
class IPlayback;
class IPrompts;
class ISettingsStore;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace echoloop::playlist {

// The window of "收藏夹与播放列表": favourites above, the playlist below. Built from the view's
// CCollectDlg for one showing; OK writes the favourites (and an edited playlist) back, Cancel
// drops the edits and takes count, position and sort type from the settings again.
class CollectDialogWindow : public QDialog {
    Q_OBJECT

public:
    CollectDialogWindow(CCollectDlg& data, IPlayback& playback, ISettingsStore& settings, IPrompts& prompts,
                        QWidget* parent);

    /// Ends the dialog as OK (accepted) or Cancel would, unless it has ended already.
    void Finish(bool accepted);

    /// OK and Cancel do their work here, however the dialog is ended.
    void done(int result) override;

    // --- favourites ---
    void OpenSelectedFavourite();
    bool OpenFavourite(int index);
    void AddFavouriteFileFromDialog();
    void AddCurrentFileToFavourites();
    void AddFavouriteFolderFromChooser();
    void RemoveSelectedFavourite();
    void AddFavouriteToPlaylist();
    void ReplacePlaylistWithFavourite();
    void AddFavouriteFile(const QString& path);
    void AddFavouriteFolder(const QString& folder);
    /// The full path of favourite index: a folder, or a file's folder and name joined.
    QString FavouritePath(int index) const;
    int FavouriteFolderCount() const { return m_favFolderCount; }
    int FavouriteFileCount() const { return m_favFileCount; }

    // --- the playlist list ---
    void AddPlaylistFileFromDialog();
    void AddPlaylistFolderFromChooser();
    void AppendToPlaylist(const QString& path);
    void AddFolderToPlaylist(const QString& folder);
    void MoveSelected(Move move);
    void RemoveSelectedFromPlaylist();
    void ClearPlaylist();
    void SortAlphabetically();
    void SortNumerically();
    bool OpenPlaylistItem(int index);
    void PlayFromDialog(bool shuffle);
    void OnPlaylistDoubleClick(QTreeWidgetItem* item);
    /// The playlist list's items, in order.
    QStringList PlaylistItems() const;

    QTreeWidget* FavouritesList() const { return m_favouritesList; }
    QTreeWidget* PlaylistList() const { return m_playlistList; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillFavourites();
    void FillPlaylist();
    void SaveOnOk();
    QPushButton* MakeButton(const char* text, const char* accessibleName, const char* objectName,
                            void (CollectDialogWindow::*handler)());
    void SetPlaylistItems(const QStringList& items);
    /// Scrolls the last item and then index into view, selects and focuses it.
    void SelectPlaylistItem(int index);
    void SelectFavourite(int index);
    int SelectedPlaylistIndex() const;
    int SelectedFavouriteIndex() const;
    void SortBy(int sortType);

    CCollectDlg& m_data;
    IPlayback& m_playback;
    ISettingsStore& m_settings;
    IPrompts& m_prompts;
    QTreeWidget* m_favouritesList = nullptr;
    QTreeWidget* m_playlistList = nullptr;
    int m_favFolderCount = 0;
    int m_favFileCount = 0;
    bool m_finished = false;
};

} // namespace echoloop::playlist
