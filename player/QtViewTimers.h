/*
 * Keeps one timer per integer id, started, stopped and queried by that id, with every timeout
 * passed to the one handler set last.
 */
#pragma once

#include <map>

#include <QObject>

#include "player/IViewTimers.h"

class QTimer;

// The view's timers as Qt timers on the GUI thread.
class QtViewTimers : public QObject, public IViewTimers {
public:
    explicit QtViewTimers(QObject* parent = nullptr) : QObject(parent) {}
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    bool IsRunning(int id) const override;
    int Interval(int id) const override;
    void SetHandler(std::function<void(int id)> fire) override { m_fire = std::move(fire); }

private:
    // A killed timer stays here, stopped, and the next SetTimer restarts it.
    std::map<int, QTimer*> m_timers;
    std::function<void(int)> m_fire;
};
