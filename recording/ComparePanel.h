#pragma once

#include <QString>
#include <QWidget>

#include "analysis/core/TakeComparison.h"

namespace echoloop::recording {

// The learner's take drawn against the sentence: both envelopes on the sentence's timeline, both
// melodies on one semitone scale, the scores, and the stretches that depart most shaded on both.
// A screen reader hears the scores and the worst stretch (accessible name and description).
class ComparePanel : public QWidget {
    Q_OBJECT

public:
    explicit ComparePanel(QWidget* parent = nullptr);

    /// Shows comparison from now on.
    void Show(const analysis::TakeComparison& comparison);
    const analysis::TakeComparison& Shown() const { return m_comparison; }

    /// The scores in words, as the panel's accessible name.
    static QString ScoresText(const analysis::TakeComparison& comparison);
    /// The worst stretch in words (or why there is nothing to compare), as its description.
    static QString WorstText(const analysis::TakeComparison& comparison);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retell();
    analysis::TakeComparison m_comparison;
};

} // namespace echoloop::recording
