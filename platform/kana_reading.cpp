/*
 * Turns Japanese text into full-width katakana by letting MeCab split it into words and joining
 * their readings. A reader loads the model once and reuses one lattice for its calls; Kana_Reading
 * keeps a single reader for the program. Both dictionary readings and unknown words pass through
 * To_Full_Width_Katakana.
 */
#include "platform/kana_reading.h"

#include <QStringList>
#include <mecab.h>

namespace {

constexpr int kReadingField = 7;  // surface form's reading in the IPA dictionary's features

bool Is_Half_Width_Kana(QChar c)
{
    return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F;
}

bool Is_Hiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x3096;
}

// The text between words, its narrow blanks as full-width ones.
QString Blanks_Full_Width(const QByteArray& utf8)
{
    QString blanks = QString::fromUtf8(utf8);
    blanks.replace(QLatin1Char(' '), QChar(0x3000));
    return blanks;
}

}  // namespace

// Members are destroyed in reverse order, so the lattice and tagger go before the model that
// created them. Keep the model first.
struct KanaReader::Engine {
    struct ModelDeleter {
        void operator()(MeCab::Model* model) const { MeCab::deleteModel(model); }
    };
    struct TaggerDeleter {
        void operator()(MeCab::Tagger* tagger) const { MeCab::deleteTagger(tagger); }
    };
    struct LatticeDeleter {
        void operator()(MeCab::Lattice* lattice) const { delete lattice; }
    };
    std::unique_ptr<MeCab::Model, ModelDeleter> model;
    std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger;
    std::unique_ptr<MeCab::Lattice, LatticeDeleter> lattice;
};

KanaReader::KanaReader(const QString& mecab_arguments) : engine_(std::make_unique<Engine>())
{
    engine_->model.reset(MeCab::createModel(mecab_arguments.toUtf8().constData()));
    // Without a model the tagger and lattice stay null, which is what available() tests.
    if (!engine_->model)
        return;
    engine_->tagger.reset(engine_->model->createTagger());
    engine_->lattice.reset(engine_->model->createLattice());
}

KanaReader::~KanaReader() = default;

bool KanaReader::available() const
{
    return engine_->tagger && engine_->lattice;
}

// Although const, it overwrites the shared lattice, so calls on one reader must not overlap.
QString KanaReader::reading(const QString& text) const
{
    if (!available() || text.isEmpty())
        return QString();
    const QByteArray sentence = text.toUtf8();
    MeCab::Lattice& lattice = *engine_->lattice;
    lattice.set_sentence(sentence.constData());
    if (!engine_->tagger->parse(&lattice))
        return QString();

    QString result;
    const char* start = lattice.sentence();
    qsizetype done = 0;  // bytes of the sentence already read
    for (const MeCab::Node* node = lattice.bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        // MeCab leaves blanks out of its words, so the gap is recovered from byte offsets. In "山
        // 川" the first word covers bytes 0 to 2 and the second starts at 4; byte 3 is the blank
        // copied between them.
        const qsizetype at = node->surface - start;
        result += Blanks_Full_Width(sentence.mid(done, at - done));
        done = at + node->length;

        const QStringList features = QString::fromUtf8(node->feature).split(QLatin1Char(','));
        // The surface is not terminated at the word's end, so its length must be given.
        const QString surface = QString::fromUtf8(node->surface, node->length);
        const bool known = features.size() > kReadingField && features[kReadingField] != QLatin1String("*");
        result += known ? To_Full_Width_Katakana(features[kReadingField]) : To_Full_Width_Katakana(surface);
    }
    result += Blanks_Full_Width(sentence.mid(done));
    return result;
}

QString Kana_Reading(const QString& text)
{
    static const KanaReader reader;
    return reader.reading(text);
}

QString To_Full_Width_Katakana(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Composing the run as a whole joins a kana with its voicing mark: U+FF76 U+FF9E becomes the
    // single U+30AC.
    QString half_width;  // a run of half-width katakana, composed as a whole
    const auto flush = [&] {
        result += half_width.normalized(QString::NormalizationForm_KC);
        half_width.clear();
    };
    for (const QChar c : text) {
        if (Is_Half_Width_Kana(c)) {
            half_width += c;
            continue;
        }
        flush();
        // Katakana lies 0x60 above hiragana: U+3042 becomes U+30A2.
        result += Is_Hiragana(c) ? QChar(c.unicode() + 0x60) : c;
    }
    flush();
    return result;
}
