#pragma once
// Reads a JSON answer; every reading answers an empty text instead of failing.
#include <QString>

#include <memory>

class TJSONParserBase
{
public:
    /// A text that is not JSON leaves no value; one nesting deeper than
    /// AninhamentoJson::ProfundidadeMaxima raises EBase.
    explicit TJSONParserBase(const QString &pJSON);
    ~TJSONParserBase();
    TJSONParserBase(TJSONParserBase &&) noexcept;
    TJSONParserBase &operator=(TJSONParserBase &&) noexcept;

    /// The JSON text of the whole value (a string keeps its quotes).
    QString Get() const;
    /// The value at a path ("a.b[2].c") as text: a string without quotes, a number as the
    /// document writes it ("10.50"), a boolean as "true"/"false"; empty when missing or not a
    /// simple value.
    QString GetField(const QString &pField) const;
    /// The JSON text of a member of the top-level object.
    QString GetObject(const QString &pField) const;
    /// The JSON text of an element (from 0) of the top-level array.
    QString GetElement(qint32 pIndex) const;
    /// Elements of the top-level array; 0 when the value is no array or there is none.
    qint32 Count() const;

private:
    struct Valor;
    std::unique_ptr<Valor> vObject;
};
