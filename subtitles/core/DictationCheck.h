#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace echoloop::subtitles {

// Checks what a learner typed against a sentence's text. Texts with spaces are compared word by
// word, Chinese and Japanese character by character; case, punctuation and full-width forms do
// not count. The alignment keeps as many words in place as possible, so a word left out costs
// that word alone instead of marking the rest of the sentence wrong.

/// One word (or one ideograph) of a text: as written, and the form it is compared in.
struct DictationToken {
    QString shown; // as it stands in the text
    QString key;   // folded: compatibility forms to plain ones, case folded, apostrophes dropped

    bool operator==(const DictationToken&) const = default;
};

/// What became of one word of the sentence's text.
enum class TokenMark {
    Correct, // typed as it is
    Missed,  // not typed at all
    Wrong,   // another word typed in its place
};

struct CheckedToken {
    QString shown; // the sentence's word
    TokenMark mark = TokenMark::Correct;
    QString typed; // Wrong: what was typed instead

    bool operator==(const CheckedToken&) const = default;
};

/// The check of one sentence.
struct DictationCheck {
    QVector<CheckedToken> reference; // every word of the sentence's text, in order
    QStringList extra;               // typed words that belong nowhere in the text

    int Correct() const;
    /// Missed, wrong and extra words together.
    int Mistakes() const;
    /// Correct words out of the sentence's words plus the extra ones, rounded down, so only a
    /// sentence without any mistake scores 100. 0..100.
    int Percent() const;
    /// Whether there is anything to score: the sentence has words or the learner typed some.
    bool Scored() const { return !reference.isEmpty() || !extra.isEmpty(); }
};

/// The words of text: runs of letters and digits (an apostrophe inside a word belongs to it), and
/// every Han, Hiragana or Katakana character on its own. Spaces and punctuation only separate.
QVector<DictationToken> DictationTokens(const QString& text);

/// Aligns typed with reference word by word. Any thread.
DictationCheck CheckDictation(const QString& reference, const QString& typed);

/// The lesson's score over the sentences checked so far.
struct LessonScore {
    int checked = 0;      // sentences with both a text and a typed line
    int withMistakes = 0; // ... of which have at least one mistake
    int correctWords = 0; // over all checked sentences
    int countedWords = 0; // sentence words plus extra words, over all checked sentences
    /// correctWords out of countedWords, rounded down; 0 with nothing counted. 0..100.
    int Percent() const;
    /// Adds one checked sentence.
    void Add(const DictationCheck& check);
};

} // namespace echoloop::subtitles
