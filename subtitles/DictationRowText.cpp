/*
 * Turns a finished dictation check into what a list row shows and what a screen reader says, and
 * words the lesson's total score. DictationRowCheck walks the reference tokens once, building the
 * coloured markup and collecting the missed and wrong words for the spoken form as it goes. The
 * extra words come from a list of their own and follow the sentence. Nothing is kept between
 * calls.
 */
#include "subtitles/DictationRowText.h"

#include <QCoreApplication>

using echoloop::subtitles::CheckedToken;
using echoloop::subtitles::DictationCheck;
using echoloop::subtitles::TokenMark;

namespace {

// Readable on the default dark-blue background as on a light one.
const char* const kMistakeColour = "#ff6b6b";
const char* const kRightColour = "#5fd35f";

// Escaping keeps a typed "<" or "&" as text instead of markup. The three values go in with one arg
// call, so a "%1" inside the text is not taken for a place marker.
QString Span(const QString& text, const char* colour, const char* decoration) {
    return QStringLiteral("<span style=\"color:%1; text-decoration:%2\">%3</span>")
        .arg(QLatin1String(colour), QLatin1String(decoration), text.toHtmlEscaped());
}

// Chinese characters stand side by side; words of other scripts are separated by a space.
bool Ideographic(const QString& token) {
    // Counted in code points, because a Han character outside the basic plane takes two UTF-16
    // units and would look like two characters.
    const QList<uint> points = token.toUcs4();
    if (points.size() != 1) {
        return false;
    }
    const QChar::Script script = QChar::script(points.front());
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

// One ideographic side is enough to drop the space: "good" and "day" get one, "good" and "好" do
// not.
bool NeedsSpaceBetween(const QString& left, const QString& right) {
    return !Ideographic(left) && !Ideographic(right);
}

} // namespace

CDictationList::RowCheck DictationRowCheck(const DictationCheck& check) {
    CDictationList::RowCheck row;
    // A check without a score leaves the row's check as constructed, with no markup or spoken text
    // set.
    if (!check.Scored()) {
        return row;
    }
    QStringList words;
    QString previous;
    QStringList missed;
    QStringList wrong;
    for (const CheckedToken& token : check.reference) {
        QString piece;
        switch (token.mark) {
        case TokenMark::Correct:
            piece = token.shown.toHtmlEscaped();
            break;
        case TokenMark::Missed:
            piece = Span(token.shown, kRightColour, "underline");
            missed << token.shown;
            break;
        case TokenMark::Wrong:
            piece = Span(token.typed, kMistakeColour, "line-through") +
                    (NeedsSpaceBetween(token.typed, token.shown) ? QStringLiteral(" ") : QString()) +
                    Span(token.shown, kRightColour, "underline");
            wrong
                << QCoreApplication::translate("DictationCheck", "%1 应为 %2").arg(token.typed, token.shown);
            break;
        }
        // The space is judged by the shown words, since a wrong token's piece also ends with its
        // shown word. The empty test keeps a space from leading the sentence.
        if (!words.isEmpty() && NeedsSpaceBetween(previous, token.shown)) {
            words << QStringLiteral(" ");
        }
        words << piece;
        previous = token.shown;
    }
    // Extra words stand together after the sentence, not at the places where they were typed.
    QString extras;
    for (const QString& extra : check.extra) {
        extras += QStringLiteral(" ") + Span(extra, kMistakeColour, "line-through");
    }
    const int percent = check.Percent();
    const QString score = percent == 100 ? QCoreApplication::translate("DictationCheck", "✔ 100%")
                                         : QCoreApplication::translate("DictationCheck", "%1%").arg(percent);
    // The pieces were escaped when they were built, so only the score is escaped here; escaping
    // the joined words again would show their tags as text.
    row.markup =
        QStringLiteral("<b>%1</b>&nbsp;&nbsp;%2%3").arg(score.toHtmlEscaped(), words.join(QString()), extras);

    // Parts are added only when they have something to say. With 50 percent, one missed word "cat"
    // and a nonzero mistake count, this gives "得分 50%；漏写：cat".
    QStringList spoken{QCoreApplication::translate("DictationCheck", "得分 %1%").arg(percent)};
    if (!missed.isEmpty()) {
        spoken << QCoreApplication::translate("DictationCheck", "漏写：%1")
                      .arg(missed.join(QCoreApplication::translate("DictationCheck", "、")));
    }
    if (!wrong.isEmpty()) {
        spoken << QCoreApplication::translate("DictationCheck", "写错：%1")
                      .arg(wrong.join(QCoreApplication::translate("DictationCheck", "、")));
    }
    if (!check.extra.isEmpty()) {
        spoken << QCoreApplication::translate("DictationCheck", "多写：%1")
                      .arg(check.extra.join(QCoreApplication::translate("DictationCheck", "、")));
    }
    if (check.Mistakes() == 0) {
        spoken << QCoreApplication::translate("DictationCheck", "全对");
    }
    row.spoken = spoken.join(QCoreApplication::translate("DictationCheck", "；"));
    return row;
}

QString LessonScoreText(const echoloop::subtitles::LessonScore& score) {
    // With no sentence checked there is no score to report, so the text says that instead of
    // giving a percentage.
    if (score.checked == 0) {
        return QCoreApplication::translate("DictationCheck", "听写检查：还没有检查过的句子");
    }
    return QCoreApplication::translate("DictationCheck", "听写得分 %1%（已检查 %2 句，其中 %3 句有错）")
        .arg(score.Percent())
        .arg(score.checked)
        .arg(score.withMistakes);
}
