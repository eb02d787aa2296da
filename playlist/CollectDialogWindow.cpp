// The favourites and playlist dialog: its controls, OK and Cancel, and the favourites list.
// The playlist list's editing is in PlaylistEditing.cpp.
#include "playlist/CollectDialogWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "marks/core/MediaExtensions.h"
#include "player/IPlayback.h"
#include "player/IPrompts.h"
#include "playlist/CCollectDlg.h"
#include "settings/ISettingsStore.h"

namespace echoloop::playlist {

namespace {
// Builds the dialog, loads both lists from the settings and writes them back on OK. Favourites
// share one list, folders first and files after them, so m_favFolderCount is the boundary that
// tells whether a row is a folder or a file, and both counts must follow each insertion and
// removal. The favourites handlers mostly work on the selected row, and a favourite that opens
// ends the dialog as OK. OK, Cancel and Finish all end in done(), which saves or reloads once.
// Until then favourites edits live in the list alone, while playlist edits also change m_data at
// once.
constexpr int kFavouriteColumnWidth = 215;
constexpr int kPlaylistColumnWidth = 329;

// Single selection is what lets the two selected-index methods take the first selected item as the
// only one. Uniform heights spare the view from measuring each row, so rows must stay equally
// tall.
QTreeWidget* MakeReportList(QWidget* parent, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHeaderLabels(headers);
    list->setUniformRowHeights(true);
    return list;
}
} // namespace

CollectDialogWindow::CollectDialogWindow(CCollectDlg& data, IPlayback& playback, ISettingsStore& settings,
                                         IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_data(data), m_playback(playback), m_settings(settings), m_prompts(prompts) {
    setObjectName("CCollectDlg");
    setWindowTitle(tr("收藏夹与播放列表"));
    // The controls must exist before the lists are filled, and the playlist must be filled before
    // its position can be selected.
    BuildControls();
    FillFavourites();
    FillPlaylist();
    SelectPlaylistItem(m_data.m_playlistPos);
}

// Both texts arrive as literals marked with QT_TR_NOOP and are translated here. Auto default is
// switched off because push buttons in a dialog have it on, and Enter would then press the focused
// button instead of OK.
QPushButton* CollectDialogWindow::MakeButton(const char* text, const char* accessibleName,
                                             const char* objectName, void (CollectDialogWindow::*handler)()) {
    auto* button = new QPushButton(tr(text), this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(tr(accessibleName));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void CollectDialogWindow::BuildControls() {
    m_favouritesList = MakeReportList(this, {tr("收藏的文件或文件夹"), tr("路径")});
    m_favouritesList->setObjectName("favourites");
    m_favouritesList->setAccessibleName(tr("收藏夹"));
    m_favouritesList->setColumnWidth(0, kFavouriteColumnWidth);
    m_favouritesList->setColumnWidth(1, kFavouriteColumnWidth);
    connect(m_favouritesList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (OpenFavourite(m_favouritesList->indexOfTopLevelItem(item))) {
            accept();
        }
    });
    // A double click of the right button replaces the playlist with the favourite under it.
    m_favouritesList->viewport()->installEventFilter(this);

    m_playlistList = MakeReportList(this, {tr("播放列表")});
    m_playlistList->setObjectName("playlist");
    m_playlistList->setAccessibleName(tr("播放列表"));
    m_playlistList->setColumnWidth(0, kPlaylistColumnWidth);
    m_playlistList->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    connect(m_playlistList, &QTreeWidget::itemDoubleClicked, this,
            &CollectDialogWindow::OnPlaylistDoubleClick);

    using W = CollectDialogWindow;
    auto* favouriteButtons = new QVBoxLayout;
    favouriteButtons->addWidget(
        MakeButton(QT_TR_NOOP("打开"), QT_TR_NOOP("打开收藏"), "favOpen", &W::OpenSelectedFavourite));
    favouriteButtons->addWidget(MakeButton(QT_TR_NOOP("添加文件"), QT_TR_NOOP("添加文件到收藏夹"),
                                           "favAddFile", &W::AddFavouriteFileFromDialog));
    favouriteButtons->addWidget(MakeButton(QT_TR_NOOP("添加当前文件"), QT_TR_NOOP("添加当前文件"),
                                           "favAddCurrent", &W::AddCurrentFileToFavourites));
    favouriteButtons->addWidget(MakeButton(QT_TR_NOOP("添加文件夹"), QT_TR_NOOP("添加文件夹到收藏夹"),
                                           "favAddFolder", &W::AddFavouriteFolderFromChooser));
    favouriteButtons->addWidget(MakeButton(QT_TR_NOOP("删除文件(夹)"), QT_TR_NOOP("删除文件(夹)"),
                                           "favRemove", &W::RemoveSelectedFavourite));
    favouriteButtons->addWidget(MakeButton(QT_TR_NOOP("加入播放列表"), QT_TR_NOOP("加入播放列表"),
                                           "favToPlaylist", &W::AddFavouriteToPlaylist));
    favouriteButtons->addWidget(MakeButton(QT_TR_NOOP("替换播放列表"), QT_TR_NOOP("替换播放列表"),
                                           "favReplace", &W::ReplacePlaylistWithFavourite));
    favouriteButtons->addStretch();

    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(MakeButton(QT_TR_NOOP("添加文件"), QT_TR_NOOP("添加文件到播放列表"), "listAddFile",
                                      &W::AddPlaylistFileFromDialog));
    listButtons->addWidget(MakeButton(QT_TR_NOOP("添加文件夹"), QT_TR_NOOP("添加文件夹到播放列表"),
                                      "listAddFolder", &W::AddPlaylistFolderFromChooser));
    listButtons->addWidget(MakeButton(QT_TR_NOOP("删除所选"), QT_TR_NOOP("删除所选"), "listRemove",
                                      &W::RemoveSelectedFromPlaylist));
    listButtons->addWidget(
        MakeButton(QT_TR_NOOP("全部清除"), QT_TR_NOOP("全部清除"), "listClear", &W::ClearPlaylist));
    // The two play buttons are built by hand because PlayFromDialog needs an argument, and
    // MakeButton accepts only handlers without one.
    auto* inOrder = new QPushButton(tr("顺序播放"), this);
    inOrder->setObjectName("listPlayInOrder");
    inOrder->setAccessibleName(tr("顺序播放"));
    inOrder->setAutoDefault(false);
    connect(inOrder, &QPushButton::clicked, this, [this] { PlayFromDialog(false); });
    auto* shuffled = new QPushButton(tr("乱序播放"), this);
    shuffled->setObjectName("listPlayShuffled");
    shuffled->setAccessibleName(tr("乱序播放"));
    shuffled->setAutoDefault(false);
    connect(shuffled, &QPushButton::clicked, this, [this] { PlayFromDialog(true); });
    listButtons->addWidget(inOrder);
    listButtons->addWidget(shuffled);
    listButtons->addStretch();

    auto* orderButtons = new QVBoxLayout;
    const struct {
        const char* text;
        const char* objectName;
        Move move;
    } moves[] = {{QT_TR_NOOP("置顶"), "listTop", Move::ToTop},
                 {QT_TR_NOOP("上移"), "listUp", Move::Up},
                 {QT_TR_NOOP("下移"), "listDown", Move::Down},
                 {QT_TR_NOOP("置底"), "listBottom", Move::ToBottom}};
    for (const auto& m : moves) {
        auto* button = new QPushButton(tr(m.text), this);
        button->setObjectName(QString::fromLatin1(m.objectName));
        button->setAccessibleName(tr(m.text));
        button->setAutoDefault(false);
        // The move is copied into the lambda, since m refers to an element of a local array that
        // is gone by the time the button is clicked.
        connect(button, &QPushButton::clicked, this, [this, move = m.move] { MoveSelected(move); });
        orderButtons->addWidget(button);
    }
    orderButtons->addWidget(MakeButton(QT_TR_NOOP("按字母排序"), QT_TR_NOOP("按字母排序"), "listSortAlpha",
                                       &W::SortAlphabetically));
    orderButtons->addWidget(MakeButton(QT_TR_NOOP("按数字排序"), QT_TR_NOOP("按数字排序"), "listSortNumeric",
                                       &W::SortNumerically));
    orderButtons->addStretch();

    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName("cancel");
    cancel->setAccessibleName(tr("取消"));
    cancel->setFlat(true);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName("ok");
    ok->setAccessibleName(tr("确定"));
    ok->setFlat(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The favourites have no ordering buttons, so their list spans columns 1 and 2. Column 1 alone
    // stretches, which gives the lists the extra width when the dialog grows.
    auto* grid = new QGridLayout(this);
    grid->addLayout(favouriteButtons, 0, 0);
    grid->addWidget(m_favouritesList, 0, 1, 1, 2);
    grid->addLayout(listButtons, 1, 0);
    grid->addWidget(m_playlistList, 1, 1);
    grid->addLayout(orderButtons, 1, 2);
    auto* closing = new QHBoxLayout;
    closing->addWidget(cancel, 1);
    closing->addWidget(ok, 1);
    grid->addLayout(closing, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    resize(620, 500);
}

// Both counters start at 0 because the Add methods insert at the rows they give. AddFavouriteFile
// skips a path without a file name: if one of three saved files is such a path, m_favFileCount
// ends at 2 and the next OK writes keys 0 and 1.
void CollectDialogWindow::FillFavourites() {
    m_favFolderCount = 0;
    m_favFileCount = 0;
    const int folders = m_settings.Read(Keys::CollectFoldCount);
    for (int n = 0; n < folders; ++n) {
        AddFavouriteFolder(m_settings.ReadString(Keys::kCollectFoldSection, Keys::EntryKey(n)));
    }
    const int files = m_settings.Read(Keys::CollectFileCount);
    for (int n = 0; n < files; ++n) {
        AddFavouriteFile(m_settings.ReadString(Keys::kCollectFileSection, Keys::EntryKey(n)));
    }
}

void CollectDialogWindow::FillPlaylist() {
    QStringList items;
    for (int n = 0; n < m_data.m_playlistCount; ++n) {
        items.append(m_settings.ReadString(Keys::kPlaylistSection, Keys::EntryKey(n)));
    }
    SetPlaylistItems(items);
}

// Repeats the constructor's selection because scrolling depends on the list's size, which is
// settled only when the dialog is laid out for showing.
void CollectDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SelectPlaylistItem(m_data.m_playlistPos);
}

// An item view gets its mouse events through the viewport, so that is the object watched. The row
// is selected first because ReplacePlaylistWithFavourite works on the selection. Returning true,
// even over empty space, keeps the right double click from the list, which could otherwise take it
// as a request to open the favourite.
bool CollectDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_favouritesList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            if (QTreeWidgetItem* item = m_favouritesList->itemAt(mouse->position().toPoint())) {
                SelectFavourite(m_favouritesList->indexOfTopLevelItem(item));
                ReplacePlaylistWithFavourite();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CollectDialogWindow::Finish(bool accepted) {
    if (!m_finished) {
        done(accepted ? Accepted : Rejected);
    }
}

// accept() and reject() both arrive here. m_finished is set before the work, so a second call,
// even one made during saving, does not repeat it. Cancel must reload because playlist edits
// change m_data directly: after a clear, m_playlistCount is already 0.
void CollectDialogWindow::done(int result) {
    if (!m_finished) {
        m_finished = true;
        if (result == Accepted) {
            SaveOnOk();
        } else {
            m_data.ReloadPosition(m_settings);
        }
    }
    QDialog::done(result);
}

// File keys start again at 0 although file rows follow the folders: with 2 folders and 3 files,
// file key 0 is row 2 and key 2 is row 4. Entries beyond a lowered count are not removed here, but
// FillFavourites stops at the count.
void CollectDialogWindow::SaveOnOk() {
    m_settings.Write(Keys::CollectFoldCount, m_favFolderCount);
    m_settings.Write(Keys::CollectFileCount, m_favFileCount);
    for (int n = 0; n < m_favFolderCount; ++n) {
        m_settings.WriteString(Keys::kCollectFoldSection, Keys::EntryKey(n), FavouritePath(n));
    }
    for (int n = 0; n < m_favFileCount; ++n) {
        m_settings.WriteString(Keys::kCollectFileSection, Keys::EntryKey(n),
                               FavouritePath(m_favFolderCount + n));
    }
    if (m_data.m_playlistModified) {
        m_data.WriteBackPlaylist(m_settings, PlaylistItems());
    }
}

// ---- favourites ----

int CollectDialogWindow::SelectedFavouriteIndex() const {
    const QList<QTreeWidgetItem*> selected = m_favouritesList->selectedItems();
    return selected.isEmpty() ? -1 : m_favouritesList->indexOfTopLevelItem(selected.first());
}

// topLevelItem returns null for an index outside the list, so -1 or an emptied list clears the
// selection; the list takes the focus either way.
void CollectDialogWindow::SelectFavourite(int index) {
    m_favouritesList->setFocus();
    if (QTreeWidgetItem* item = m_favouritesList->topLevelItem(index)) {
        m_favouritesList->setCurrentItem(item);
        item->setSelected(true);
    } else {
        m_favouritesList->clearSelection();
    }
}

QString CollectDialogWindow::FavouritePath(int index) const {
    const QTreeWidgetItem* item = m_favouritesList->topLevelItem(index);
    if (!item) {
        return {};
    }
    // The two columns of a file row are joined without a separator, so the folder column has to
    // end with one: "D:/talks/" and "a.mp3" give "D:/talks/a.mp3".
    return index < m_favFolderCount ? item->text(0) : item->text(1) + item->text(0);
}

void CollectDialogWindow::AddFavouriteFolder(const QString& folder) {
    auto* item = new QTreeWidgetItem({folder, folder});
    // The new folder goes below the last folder and above the first file. With 2 folders and 3
    // files it takes row 2, and the files move to rows 3 to 5.
    m_favouritesList->insertTopLevelItem(m_favFolderCount, item);
    ++m_favFolderCount;
}

void CollectDialogWindow::AddFavouriteFile(const QString& path) {
    const FavouriteFileColumns columns = SplitFavouriteFile(path);
    // Leaving before the insertion keeps m_favFileCount equal to the number of file rows, which
    // SaveOnOk relies on.
    if (columns.name.isEmpty()) {
        return;
    }
    auto* item = new QTreeWidgetItem({columns.name, columns.folder});
    m_favouritesList->insertTopLevelItem(m_favFolderCount + m_favFileCount, item);
    ++m_favFileCount;
}

void CollectDialogWindow::AddFavouriteFileFromDialog() {
    if (const auto choice = m_prompts.OpenFile(marks::MediaOpenFilter())) {
        AddFavouriteFile(choice->path);
    }
}

void CollectDialogWindow::AddCurrentFileToFavourites() {
    if (const QString open = m_playback.LoadedRecording(); !open.isEmpty()) {
        AddFavouriteFile(open);
    }
}

void CollectDialogWindow::AddFavouriteFolderFromChooser() {
    if (const auto folder = m_prompts.ChooseFolder(tr("选择文件夹"))) {
        AddFavouriteFolder(*folder);
    }
}

void CollectDialogWindow::RemoveSelectedFavourite() {
    const int index = SelectedFavouriteIndex();
    if (index < 0) {
        return;
    }
    // Taking the item out passes its ownership to the caller, hence the delete. The index is then
    // compared with the folder count before that count is lowered: with 2 folders, row 1 lowers
    // the folder count and row 2 the file count. The folder or file on disk is not touched.
    delete m_favouritesList->takeTopLevelItem(index);
    if (index < m_favFolderCount) {
        --m_favFolderCount;
    } else {
        --m_favFileCount;
    }
    SelectFavourite(SelectionAfterRemoval(index, m_favouritesList->topLevelItemCount()));
}

void CollectDialogWindow::OpenSelectedFavourite() {
    const int index = SelectedFavouriteIndex();
    if (index >= 0 && OpenFavourite(index)) {
        accept();
    }
}

// Returns true only when a recording was opened; on false the callers leave the dialog up. A
// folder leads to a file prompt first, and cancelling that prompt also gives false. The range
// check catches the -1 that indexOfTopLevelItem returns for an item it does not find.
bool CollectDialogWindow::OpenFavourite(int index) {
    if (index < 0 || index >= m_favouritesList->topLevelItemCount()) {
        return false;
    }
    QString path = FavouritePath(index);
    if (index < m_favFolderCount) {
        const auto choice = m_prompts.OpenFileIn(marks::MediaOpenFilter(), path);
        if (!choice) {
            return false;
        }
        path = choice->path;
    }
    // A favourite plays outside the playlist.
    return m_playback.OpenRecording(path, player::OpenOrigin::Favourite) == player::OpenOutcome::Opened;
}

void CollectDialogWindow::AddFavouriteToPlaylist() {
    const int index = SelectedFavouriteIndex();
    if (index < 0) {
        return;
    }
    if (index < m_favFolderCount) {
        AddFolderToPlaylist(FavouritePath(index));
    } else {
        AppendToPlaylist(FavouritePath(index));
    }
}

// Clearing comes first for two reasons: it stores the position reached in the old list, and the
// empty list makes AddFolderToPlaylist look for the place and order remembered in the new folder.
void CollectDialogWindow::ReplacePlaylistWithFavourite() {
    ClearPlaylist();
    AddFavouriteToPlaylist();
}

} // namespace echoloop::playlist
