#include "player/QtViewTimers.h"

#include <QTimer>

void QtViewTimers::SetTimer(int id, int ms) {
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        // A coarse timer may fire 5 % late: on a three-second repeat pause that is a gap the learner
        // hears. The view runs few timers, so all of them keep the millisecond.
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] {
            if (m_fire) {
                m_fire(id);
            }
        });
    }
    timer->start(ms);
}

void QtViewTimers::KillTimer(int id) {
    auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        it->second->stop();
    }
}

bool QtViewTimers::IsRunning(int id) const {
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second->isActive();
}

int QtViewTimers::Interval(int id) const {
    auto it = m_timers.find(id);
    return it == m_timers.end() ? -1 : it->second->interval();
}
