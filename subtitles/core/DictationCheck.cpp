/*
 * Scores typed text against a sentence by splitting both into tokens and aligning the two token
 * lists. Each token carries the text to show and a folded key, and only the keys are compared. The
 * alignment finds a longest common subsequence, then walks both lists from the front, sorting the
 * sentence's words into correct, wrong and missed and the surplus typing into extra words. Those
 * lists feed the percentages, for one sentence or summed over a lesson.
 */
#include "subtitles/core/DictationCheck.h"

#include <algorithm>
#include <vector>

namespace echoloop::subtitles {

namespace {

bool IsIdeographic(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

// Marks count as part of a word so that decomposed text is not split: "e" followed by a combining
// accent stays in one run, and Folded() later composes the pair.
bool IsWordCharacter(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool IsApostrophe(char32_t c) {
    return c == U'\'' || c == U'\u2019';
}

QString Folded(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// Full-width letters, digits and punctuation are the same characters as their plain forms: the
// learner's input method decides which one is typed, not the learner.
char32_t Plain(char32_t c) {
    const QString folded = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
    const QList<uint> points = folded.toUcs4();
    // A character that expands to several is left as it is, since one code point must come back:
    // the ligature "ﬁ" stays whole here and becomes "fi" when Folded() handles the whole key.
    return points.size() == 1 ? char32_t(points.front()) : c;
}

} // namespace

int DictationCheck::Correct() const {
    return int(std::count_if(reference.begin(), reference.end(),
                             [](const CheckedToken& t) { return t.mark == TokenMark::Correct; }));
}

int DictationCheck::Mistakes() const {
    return int(reference.size()) - Correct() + int(extra.size());
}

int DictationCheck::Percent() const {
    // Extra words enlarge the divisor, so typing too much costs points: two correct words of two,
    // plus one extra, give 2 * 100 / 3 = 66.
    const int counted = int(reference.size() + extra.size());
    return counted == 0 ? 0 : Correct() * 100 / counted;
}

QVector<DictationToken> DictationTokens(const QString& text) {
    QVector<DictationToken> tokens;
    QString word;
    QString key;
    const auto flush = [&] {
        if (!word.isEmpty()) {
            tokens.append({word, Folded(key)});
        }
        word.clear();
        key.clear();
    };
    const QList<uint> points = text.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t original = points[i];
        const char32_t c = Plain(original);
        const QString shown = QString::fromUcs4(&original, 1);
        // Tested before IsWordCharacter(), because ideographs are letters too and would otherwise
        // run together into one long word.
        if (IsIdeographic(c)) {
            flush();
            tokens.append({shown, Folded(shown)});
        } else if (IsWordCharacter(c)) {
            word += shown;
            key += QString::fromUcs4(&c, 1);
        } else if (IsApostrophe(c) && !word.isEmpty() && i + 1 < points.size() &&
                   IsWordCharacter(Plain(points[i + 1])) && !IsIdeographic(Plain(points[i + 1]))) {
            word += shown; // "don't" and "dont" are the same word typed with or without it
        } else {
            flush();
        }
    }
    // A text that ends in a word has no separator after it to flush that word.
    flush();
    return tokens;
}

DictationCheck CheckDictation(const QString& reference, const QString& typed) {
    const QVector<DictationToken> want = DictationTokens(reference);
    const QVector<DictationToken> got = DictationTokens(typed);
    const qsizetype n = want.size();
    const qsizetype m = got.size();
    // common[i][j]: the longest common run of words of want[i..] and got[j..].
    std::vector<int> common(size_t((n + 1) * (m + 1)), 0);
    const auto at = [&](qsizetype i, qsizetype j) -> int& { return common[size_t(i * (m + 1) + j)]; };
    // Filled from the ends backwards, since a cell needs its right, lower and diagonal neighbours.
    // The extra row and column stay 0 and stand for an exhausted list.
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            at(i, j) =
                want[i].key == got[j].key ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }

    DictationCheck check;
    QVector<qsizetype> gapWant;
    QVector<qsizetype> gapGot;
    // Between two words kept in place, the words left over pair up in order as typed wrongly;
    // what remains of the text was missed, what remains of the typing is extra.
    const auto flushGap = [&] {
        const qsizetype paired = std::min(gapWant.size(), gapGot.size());
        for (qsizetype k = 0; k < gapWant.size(); ++k) {
            const DictationToken& w = want[gapWant[k]];
            if (k < paired) {
                check.reference.append({w.shown, TokenMark::Wrong, got[gapGot[k]].shown});
            } else {
                check.reference.append({w.shown, TokenMark::Missed, QString()});
            }
        }
        for (qsizetype k = paired; k < gapGot.size(); ++k) {
            check.extra.append(got[gapGot[k]].shown);
        }
        gapWant.clear();
        gapGot.clear();
    };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && want[i].key == got[j].key) {
            flushGap();
            check.reference.append({want[i].shown, TokenMark::Correct, QString()});
            ++i;
            // On a tie the sentence's word goes first. For "the cat sat" typed as "the dog sat",
            // "cat" and then "dog" enter the gap, and the match on "sat" flushes them as one wrong
            // word. The j >= m test also keeps at(i, j + 1) inside the table.
            ++j;
        } else if (j >= m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
            gapWant.append(i++);
        } else {
            gapGot.append(j++);
        }
    }
    flushGap();
    return check;
}

int LessonScore::Percent() const {
    // Weighted by words, not averaged over sentences: 1 of 1 and 0 of 9 give 10, not 50.
    return countedWords == 0 ? 0 : correctWords * 100 / countedWords;
}

void LessonScore::Add(const DictationCheck& check) {
    ++checked;
    if (check.Mistakes() > 0) {
        ++withMistakes;
    }
    correctWords += check.Correct();
    countedWords += int(check.reference.size() + check.extra.size());
}

} // namespace echoloop::subtitles
