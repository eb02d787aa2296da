/*
 * Shows the preferences as check boxes and one number, and writes them to the settings store once
 * the dialog is accepted. The constructor reads the store into m_values and builds the boxes from
 * two tables, whose rows tie a control id to a member of Preferences; AddBox keeps each tie in
 * m_boxes. Run then drives the exchange: ShowValues fills the controls, the dialog repeats until
 * it is cancelled or its number is valid, TakeValues copies the controls back and WriteValues
 * stores them. After a cancel, m_values and the store are as they were.
 */
#include "app/CPreferenceDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "player/IPrompts.h"
#include "player/OkCancelButtons.h"
#include "settings/ISettingsStore.h"

using echoloop::app::Preferences;

namespace {
// The member pointer lets one loop fill or read every box. A new option needs a row here, a read
// in the constructor and a write in WriteValues. QT_TRANSLATE_NOOP only marks the label for
// translation; AddBox looks it up with tr(), so the context must stay the class name.
struct BoxRow {
    int controlId;
    const char* label;
    bool Preferences::*member;
};
// In the dialog's order, top to bottom.
const BoxRow kBoxes[] = {
    {1114, QT_TRANSLATE_NOOP("CPreferenceDlg", "播放列表自动跳转"), &Preferences::autoJump},
    {1119, QT_TRANSLATE_NOOP("CPreferenceDlg", "录音提示"), &Preferences::recordPrompt},
    {1010, QT_TRANSLATE_NOOP("CPreferenceDlg", "自适应断句参数"), &Preferences::autoAdapt},
    {1117, QT_TRANSLATE_NOOP("CPreferenceDlg", "UNICODE文本编码"), &Preferences::unicodeText},
    {1129, QT_TRANSLATE_NOOP("CPreferenceDlg", "全局变速，"), &Preferences::globalSpeed},
    {1132, QT_TRANSLATE_NOOP("CPreferenceDlg", "记忆窗口样式"), &Preferences::rememberWindowStyle},
    {1133, QT_TRANSLATE_NOOP("CPreferenceDlg", "生成句库后自动打开句库文件夹"),
     &Preferences::openLibraryFolder},
    {1135, QT_TRANSLATE_NOOP("CPreferenceDlg", "程序启动后自动打开收藏夹"),
     &Preferences::openFavouritesAtStart},
    {1136, QT_TRANSLATE_NOOP("CPreferenceDlg", "关闭听写本的同时，关闭字幕条"),
     &Preferences::closeSubtitleWithDictation},
};
// Must equal the id of a row in kBoxes: the constructor lays out the speed step's field only when
// it meets this box.
constexpr int kGlobalSpeedBox = 1129;

// The learner extras, under their own heading below the classic options. Their ids are ours.
const BoxRow kLearnerBoxes[] = {
    {2001, QT_TRANSLATE_NOOP("CPreferenceDlg", "重新打开时回到上次的句子"), &Preferences::resumeWhereLeft},
    {2002, QT_TRANSLATE_NOOP("CPreferenceDlg", "导入文稿作为字幕"), &Preferences::transcriptImport},
    {2003, QT_TRANSLATE_NOOP("CPreferenceDlg", "听写核对"), &Preferences::dictationCheck},
    {2004, QT_TRANSLATE_NOOP("CPreferenceDlg", "显示当前句号和句数"), &Preferences::showPlace},
};
} // namespace

CPreferenceDlg::CPreferenceDlg(ISettingsStore& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings),
      m_windowStyle(static_cast<uint32_t>(settings.Read(Keys::PrefWinStyle))),
      m_speedStepEdit(new QLineEdit(this)) {
    // Switches are stored as integers, and any value other than 0 counts as on.
    m_values.autoJump = settings.Read(Keys::PrefAutoJump) != 0;
    m_values.recordPrompt = settings.Read(Keys::PrefRecPrompt) != 0;
    m_values.autoAdapt = settings.Read(Keys::PrefAutoAdapt) != 0;
    m_values.unicodeText = settings.Read(Keys::PrefUnicode) != 0;
    m_values.globalSpeed = settings.Read(Keys::PrefGlobalSpeed) != 0;
    m_values.speedStep = settings.Read(Keys::PrefRatio);
    // The box shows just one part of the stored style. The whole value stays in m_windowStyle,
    // because WriteValues derives the new one from it.
    m_values.rememberWindowStyle = echoloop::app::RemembersWindowStyle(m_windowStyle);
    m_values.openLibraryFolder = settings.Read(Keys::PrefJuku) != 0;
    m_values.openFavouritesAtStart = settings.Read(Keys::PrefAutoCollect) != 0;
    m_values.closeSubtitleWithDictation = settings.Read(Keys::PrefCloseLyric) != 0;
    m_values.resumeWhereLeft = settings.Read(Keys::LearnerResume) != 0;
    m_values.transcriptImport = settings.Read(Keys::LearnerTranscript) != 0;
    m_values.dictationCheck = settings.Read(Keys::LearnerCheckDictation) != 0;
    m_values.showPlace = settings.Read(Keys::LearnerShowPlace) != 0;

    setObjectName(QStringLiteral("CPreferenceDlg"));
    setWindowTitle(tr("使用偏好"));
    auto* layout = new QVBoxLayout(this);
    for (const BoxRow& row : kBoxes) {
        QCheckBox* box = AddBox(row.controlId, row.label, row.member, this);
        if (row.controlId != kGlobalSpeedBox) {
            layout->addWidget(box);
            continue;
        }
        // "全局变速，单次变速百分比(0-40%) [10] %": the global speed box heads the speed step's line.
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        auto* label = new QLabel(tr("单次变速百分比(0-40%)"), this);
        label->setBuddy(m_speedStepEdit);
        m_speedStepEdit->setObjectName(QStringLiteral("edit1130"));
        m_speedStepEdit->setAccessibleName(tr("单次变速百分比(0-40%)"));
        // Limits typing to at most nine digits, which fit a 32-bit int. An empty field or a number
        // out of range can still be typed; Validate deals with those on OK.
        m_speedStepEdit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_speedStepEdit));
        m_speedStepEdit->setMaximumWidth(60);
        line->addWidget(label);
        line->addWidget(m_speedStepEdit);
        line->addWidget(new QLabel(QStringLiteral("%"), this));
        line->addStretch(1);
        layout->addLayout(line);
    }
    auto* learner = new QGroupBox(tr("学习助手"), this);
    learner->setAccessibleName(tr("学习助手"));
    auto* learnerLayout = new QVBoxLayout(learner);
    for (const BoxRow& row : kLearnerBoxes) {
        // These boxes belong to the group box but enter the same m_boxes, so showing and taking
        // values needs no extra code for them.
        learnerLayout->addWidget(AddBox(row.controlId, row.label, row.member, learner));
    }
    layout->addWidget(learner);
    layout->addWidget(echoloop::player::CreateOkCancelButtons(*this));
}

QCheckBox* CPreferenceDlg::AddBox(int controlId, const char* label, bool Preferences::*member,
                                  QWidget* parent) {
    auto* box = new QCheckBox(tr(label), parent);
    // The name carries the id, as in "check1114", so a box can be found by it from outside.
    box->setObjectName(QStringLiteral("check%1").arg(controlId));
    box->setAccessibleName(tr(label));
    m_boxes.push_back({controlId, member, box});
    return box;
}

// Gives null for an id that no box has.
QCheckBox* CPreferenceDlg::Box(int controlId) const {
    for (const BoxBinding& binding : m_boxes) {
        if (binding.controlId == controlId) {
            return binding.box;
        }
    }
    return nullptr;
}

bool CPreferenceDlg::Run(IPrompts& prompts) {
    // Set only while the dialog runs, as Validate needs it for its message. It is cleared on both
    // ways out, so no pointer to the caller's object remains.
    m_prompts = &prompts;
    // Called once, before the loop, so a refused entry stays as typed when the dialog is shown
    // again.
    ShowValues();
    bool accepted = false;
    // A dialog that a test answers never runs accept(): the check is repeated here, and a refused
    // OK shows the dialog again as it was left.
    while ((accepted = prompts.RunDialog(*this)) && !Validate()) {
    }
    m_prompts = nullptr;
    if (!accepted) {
        return false;
    }
    // Must come before WriteValues, which stores m_values and does not look at the controls.
    TakeValues();
    WriteValues();
    return true;
}

bool CPreferenceDlg::Validate() {
    // Tests whether the text gave a number at all, not the number itself, so a parsed 0 is not
    // mistaken for a failure.
    if (echoloop::app::ParseSpeedStep(m_speedStepEdit->text())) {
        return true;
    }
    if (m_prompts) {
        m_prompts->Message(tr("请输入一个介于 %1 和 %2 之间的整数。")
                               .arg(echoloop::app::kMinSpeedStep)
                               .arg(echoloop::app::kMaxSpeedStep),
                           {}, IPrompts::Icon::Warning);
    }
    // With the text selected, the next key typed replaces the refused entry.
    m_speedStepEdit->setFocus();
    m_speedStepEdit->selectAll();
    return false;
}

// Leaving out the base call keeps the dialog open after a refused OK. When it does close this way,
// Run checks again, and the unchanged text passes without a second message.
void CPreferenceDlg::accept() {
    if (Validate()) {
        QDialog::accept();
    }
}

void CPreferenceDlg::ShowValues() {
    for (const BoxBinding& binding : m_boxes) {
        binding.box->setChecked(m_values.*binding.member);
    }
    m_speedStepEdit->setText(QString::number(m_values.speedStep));
    // The first box is the top row of kBoxes, as AddBox appends in the order of the tables. The
    // constructor has always added some, so front() is valid.
    m_boxes.front().box->setFocus();
}

void CPreferenceDlg::TakeValues() {
    for (const BoxBinding& binding : m_boxes) {
        m_values.*binding.member = binding.box->isChecked();
    }
    // After Run's check the text parses; the fallback keeps the former step if it ever does not.
    m_values.speedStep = echoloop::app::ParseSpeedStep(m_speedStepEdit->text()).value_or(m_values.speedStep);
}

void CPreferenceDlg::WriteValues() {
    auto& s = m_settings;
    s.Write(Keys::PrefUnicode, m_values.unicodeText);
    s.Write(Keys::PrefAutoAdapt, m_values.autoAdapt);
    s.Write(Keys::PrefAutoJump, m_values.autoJump);
    s.Write(Keys::PrefRecPrompt, m_values.recordPrompt);
    s.Write(Keys::PrefGlobalSpeed, m_values.globalSpeed);
    s.Write(Keys::PrefRatio, m_values.speedStep);
    // The new style is kept in the member as well as stored, so another Run of the same dialog
    // builds on what was last written.
    m_windowStyle = echoloop::app::WithRememberByte(m_windowStyle, m_values.rememberWindowStyle);
    s.Write(Keys::PrefWinStyle, static_cast<int>(m_windowStyle));
    s.Write(Keys::PrefJuku, m_values.openLibraryFolder);
    s.Write(Keys::PrefAutoCollect, m_values.openFavouritesAtStart);
    s.Write(Keys::PrefCloseLyric, m_values.closeSubtitleWithDictation);
    s.Write(Keys::LearnerResume, m_values.resumeWhereLeft);
    s.Write(Keys::LearnerTranscript, m_values.transcriptImport);
    s.Write(Keys::LearnerCheckDictation, m_values.dictationCheck);
    s.Write(Keys::LearnerShowPlace, m_values.showPlace);
}
