/*
 * Edits the daily timers through a dialog while m_timers stays the working copy that the timer
 * check reads. The constructor loads the store into m_timers once and builds the controls. Each
 * Run copies m_timers to the controls, waits for the answer, and on OK copies the controls back
 * and writes to the store. Cancel leaves both m_timers and the store as they were, and the next
 * Run overwrites whatever was left in the controls.
 */
#include "timers/CTimerDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "player/IPrompts.h"
#include "player/OkCancelButtons.h"
#include "settings/ISettingsStore.h"

using namespace echoloop::timers;

namespace {
constexpr int kMinutesPerHour = 60;
// In restDay's order, Sunday first: the list row is the index into restDay, so reordering the
// names would shift the stored days.
const char* const kDayNames[7] = {
    QT_TRANSLATE_NOOP("CTimerDlg", "周日"), QT_TRANSLATE_NOOP("CTimerDlg", "周一"),
    QT_TRANSLATE_NOOP("CTimerDlg", "周二"), QT_TRANSLATE_NOOP("CTimerDlg", "周三"),
    QT_TRANSLATE_NOOP("CTimerDlg", "周四"), QT_TRANSLATE_NOOP("CTimerDlg", "周五"),
    QT_TRANSLATE_NOOP("CTimerDlg", "周六")};

// Needs 0..1439, as ShowValues makes sure: 450 gives 450 / 60 = 7 and 450 % 60 = 30, so 07:30.
QTime TimeOf(int minutes) {
    return QTime(minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}
} // namespace

CTimerDlg::CTimerDlg(ISettingsStore& settings, int weekday, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_runBox(new QCheckBox(tr("运行"), this)),
      m_restDayList(new QListWidget(this)) {
    std::array<StoredTimer, kTimerCount> stored;
    for (int i = 0; i < kTimerCount; ++i) {
        const QString section = Keys::TimerSection(i + 1);
        stored[i].shut = settings.ReadInt(section, Keys::kTimerShutKey, Keys::kTimerShutDefault);
        stored[i].prompt = settings.ReadString(section, Keys::kTimerPromptKey);
        stored[i].time = settings.ReadInt(section, Keys::kTimerTimeKey, Keys::kTimerTimeDefault);
    }
    m_timers = DailyTimers::FromStored(stored, settings.Read(Keys::TimerRestDays), weekday);

    setObjectName(QStringLiteral("CTimerDlg"));
    setWindowTitle(QStringLiteral("Echoloop (（○）)  "));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("提示语"), this), 0, 2);
    for (int i = 0; i < kTimerCount; ++i) {
        const int row = i + 1;
        const QString number = QString::number(i + 1);
        m_timeOn[i] = new QCheckBox(number, this);
        m_timeOn[i]->setAccessibleName(tr("定时器%1").arg(number));
        m_time[i] = new QTimeEdit(this);
        m_time[i]->setDisplayFormat(QStringLiteral("AP hh:mm"));
        m_time[i]->setAlignment(Qt::AlignRight);
        m_time[i]->setAccessibleName(tr("定时器%1时间").arg(number));
        connect(m_timeOn[i], &QCheckBox::toggled, m_time[i], &QWidget::setEnabled);
        m_promptEdit[i] = new QLineEdit(this);
        m_promptEdit[i]->setMaxLength(kPromptMaxLength);
        m_promptEdit[i]->setAccessibleName(tr("提示语%1").arg(number));
        m_shutdownBox[i] = new QCheckBox(tr("关机"), this);
        m_shutdownBox[i]->setAccessibleName(tr("定时器%1关机").arg(number));
        grid->addWidget(m_timeOn[i], row, 0);
        grid->addWidget(m_time[i], row, 1);
        grid->addWidget(m_promptEdit[i], row, 2);
        grid->addWidget(m_shutdownBox[i], row, 3);
    }
    m_runBox->setAccessibleName(tr("运行"));
    grid->addWidget(m_runBox, kTimerCount + 1, 0, 1, 2);

    auto* restLabel = new QLabel(tr("(休息日)"), this);
    restLabel->setBuddy(m_restDayList);
    m_restDayList->setAccessibleName(tr("休息日"));
    m_restDayList->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const char* day : kDayNames) {
        m_restDayList->addItem(QCoreApplication::translate("CTimerDlg", day));
    }
    auto* restColumn = new QVBoxLayout;
    restColumn->addWidget(restLabel);
    restColumn->addWidget(m_restDayList);
    // Spans kTimerCount + 2 = 5 rows: the heading, three timers and the run switch.
    grid->addLayout(restColumn, 0, 4, kTimerCount + 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(echoloop::player::CreateOkCancelButtons(*this));
}

bool CTimerDlg::Run(IPrompts& prompts) {
    ShowValues();
    if (!prompts.RunDialog(*this)) {
        return false;
    }
    TakeValues();
    return true;
}

void CTimerDlg::ShowValues() {
    for (int i = 0; i < kTimerCount; ++i) {
        // A stored time that names no minute of a day cannot be shown; its timer is off anyway.
        const int minutes =
            IsTimeOfDay(m_timers.timeOfDay[i]) ? m_timers.timeOfDay[i] : Keys::kTimerTimeDefault;
        m_time[i]->setTime(TimeOf(minutes));
        m_timeOn[i]->setChecked(m_timers.IsOn(i));
        // Set here as well as by the toggled connection: a new box is already clear, so
        // setChecked(false) emits nothing and the time edit would stay enabled for a timer that is
        // off.
        m_time[i]->setEnabled(m_timers.IsOn(i));
        m_promptEdit[i]->setText(m_timers.prompt[i]);
        m_shutdownBox[i]->setChecked(m_timers.shutdown[i]);
    }
    m_runBox->setChecked(m_timers.run);
    m_timeOn[0]->setFocus();
    for (int d = 0; d < 7; ++d) {
        m_restDayList->item(d)->setSelected(m_timers.restDay[d]);
    }
}

void CTimerDlg::TakeValues() {
    m_timers.run = m_runBox->isChecked(); // for this run only: the dialog never stores the switch
    for (int i = 0; i < kTimerCount; ++i) {
        const QTime time = m_time[i]->time();
        // A cleared box gives no time, so ApplyDialog keeps timeOfDay as it was, even one that
        // ShowValues replaced by the default on screen. A ticked box at 07:30 gives 7 * 60 + 30 =
        // 450.
        const std::optional<int> picked =
            m_timeOn[i]->isChecked() ? std::optional<int>(time.hour() * kMinutesPerHour + time.minute())
                                     : std::nullopt;
        const TimerWrite write =
            ApplyDialog(m_timers, i, picked, m_shutdownBox[i]->isChecked(), m_promptEdit[i]->text());
        const QString section = Keys::TimerSection(i + 1);
        // m_timers has the new values by now; an empty field leaves its stored key untouched, so
        // after a rest day the next start reads the earlier settings.
        if (write.time) {
            m_settings.WriteInt(section, Keys::kTimerTimeKey, *write.time);
        }
        if (write.prompt) {
            m_settings.WriteString(section, Keys::kTimerPromptKey, *write.prompt);
        }
        if (write.shut) {
            m_settings.WriteInt(section, Keys::kTimerShutKey, *write.shut);
        }
    }
    // restToday is left alone: marking today as a rest day neither switches off a timer now nor
    // changes what ApplyDialog stores. FromStored applies the new days at the next start.
    for (int d = 0; d < 7; ++d) {
        m_timers.restDay[d] = m_restDayList->item(d)->isSelected();
    }
    // Stored even on a rest day: the rest days themselves are not this run's choice.
    m_settings.Write(Keys::TimerRestDays, MaskFromRestDays(m_timers.restDay));
}
