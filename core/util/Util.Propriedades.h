#pragma once
// Property access by name for models published as Q_GADGET values: what gadgets lack (lookup
// ignoring case, sub-objects and lists of models, blank instances, deep copies, comparisons) in
// one registry for every model, built from the meta-object on first use.
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaSequence>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

/// How a property is handled: plain values are read and written as they stand; `Objeto` holds
/// another model by value and `Lista` a list of models (both "object-typed" properties).
enum class TEspeciePropriedade { Valor, Enumeracao, Objeto, Lista };

struct TPropriedade;
/// Reads a plain property straight into a variant of its own type.
using TLeitorPropriedade = QVariant (*)(const TPropriedade &pPropriedade, const void *pObjeto);

struct TPropriedade
{
    QString Nome;
    QMetaType Tipo;
    TEspeciePropriedade Especie = TEspeciePropriedade::Valor;
    bool Gravavel = false;
    QMetaProperty Meta;
    // The gadget's own accessor and the property's index in the class that declares it: reads
    // and writes of plain values call it directly, without a variant made and converted on the
    // way (the per-call work of QMetaProperty).
    QMetaObject::Data::StaticMetacallFunction Acesso = nullptr;
    int IndiceRelativo = -1;
    TLeitorPropriedade Leitor = nullptr; // null: read through QMetaProperty

    bool ehObjeto() const
    {
        return Especie == TEspeciePropriedade::Objeto || Especie == TEspeciePropriedade::Lista;
    }
};

/// What the registry knows of one model type (or of one list of models). Built once, never
/// changed afterwards, so it may be read from any thread.
class TTipoModelo
{
public:
    TTipoModelo(QMetaType pTipo, std::optional<QMetaSequence> pSequencia);

    QMetaType tipo() const { return m_tipo; }
    /// The gadget's meta-object; null for a plain list of models.
    const QMetaObject *metaObjeto() const { return m_tipo.metaObject(); }
    /// Published properties sorted by name ignoring case, in the user's locale order.
    const std::vector<TPropriedade> &propriedades() const { return m_propriedades; }
    /// The property of that name, ignoring case; null when none (or the name is over 255 long).
    const TPropriedade *propriedade(const QString &pNome) const;

    /// A new value of the type with every field empty, zero or without date.
    QVariant instanciaVazia() const { return QVariant(m_tipo, nullptr); }

    /// Reads as stored: enumerations as their ordinal (Boolean as bool), a character as its code,
    /// sub-objects and lists as the values they are.
    QVariant le(const void *pObjeto, const TPropriedade &pPropriedade) const;
    /// Converts and stores; false, with the object unchanged, when the value does not convert or
    /// the property has no setter. An invalid value stores the type's blank value.
    bool grava(void *pObjeto, const TPropriedade &pPropriedade, const QVariant &pValor) const;

    bool ehLista() const { return m_sequencia.has_value(); }
    /// Element type of a list; invalid for a model that is not a list.
    QMetaType tipoElemento() const;
    qsizetype contaElementos(const void *pLista) const;
    QVariant elemento(const void *pLista, qsizetype pIndice) const;
    void adicionaElemento(void *pLista, const QVariant &pElemento) const;

private:
    QMetaType m_tipo;
    std::optional<QMetaSequence> m_sequencia;
    std::vector<TPropriedade> m_propriedades;
    // Open-addressed table of property index + 1 (0: free), keyed by the name's length and its
    // first and last letters without case: a lookup looks at one or two names, compares them
    // whole to the upper-case and declared spellings (the usual ones) and only then letter by
    // letter ignoring case, without allocating.
    std::vector<int> m_tabela;
    std::vector<QString> m_maiusculas; // upper-case spelling of each property's name
    size_t m_mascara = 0;
};

template <class T>
concept TListaDeModelos = requires
{
    typename T::value_type;
}
&&std::derived_from<T, QList<typename T::value_type>> &&requires
{
    T::value_type::staticMetaObject;
};

/// A model class (Q_GADGET) or a list of them.
template <class T>
concept TModelo = requires
{
    T::staticMetaObject;
}
|| TListaDeModelos<T>;

class TRegistroPropriedades
{
public:
    /// The model type of that meta-type; null when it carries no property information and is
    /// no list of models. Gadgets and QList<gadget> are found on their own; a collection class
    /// derived from QList is known once `tipo<T>()` has been called for it.
    static const TTipoModelo *tipo(QMetaType pTipo);

    template <TModelo T> static const TTipoModelo &tipo()
    {
        static const TTipoModelo &tipoModelo = registra(QMetaType::fromType<T>(), sequencia<T>());
        return tipoModelo;
    }

private:
    static const TTipoModelo &registra(QMetaType pTipo, std::optional<QMetaSequence> pSequencia);

    template <class T> static std::optional<QMetaSequence> sequencia()
    {
        if constexpr (TListaDeModelos<T>)
            return QMetaSequence::fromContainer<QList<typename T::value_type>>();
        else
            return std::nullopt;
    }
};

/// A model seen through the registry, without owning it; "missing" when it has no type.
class TObjeto
{
public:
    TObjeto() = default;
    TObjeto(const TTipoModelo *pTipo, void *pDados);
    template <TModelo T>
    TObjeto(T &pObjeto)
        : m_tipo(&TRegistroPropriedades::tipo<T>())
        , m_dados(&pObjeto)
    {}
    /// Missing when the variant holds no model.
    TObjeto(QVariant &pObjeto);

    bool ausente() const { return m_tipo == nullptr || m_dados == nullptr; }
    const TTipoModelo *tipo() const { return m_tipo; }
    void *dados() const { return m_dados; }

private:
    const TTipoModelo *m_tipo = nullptr;
    void *m_dados = nullptr;
};

class TObjetoConst
{
public:
    TObjetoConst() = default;
    TObjetoConst(const TTipoModelo *pTipo, const void *pDados);
    TObjetoConst(TObjeto pObjeto);
    template <TModelo T>
    TObjetoConst(const T &pObjeto)
        : m_tipo(&TRegistroPropriedades::tipo<T>())
        , m_dados(&pObjeto)
    {}
    TObjetoConst(const QVariant &pObjeto);

    bool ausente() const { return m_tipo == nullptr || m_dados == nullptr; }
    const TTipoModelo *tipo() const { return m_tipo; }
    const void *dados() const { return m_dados; }

private:
    const TTipoModelo *m_tipo = nullptr;
    const void *m_dados = nullptr;
};

/// One difference found by `Propriedades::diferencas`.
struct TDiferenca
{
    QString Texto;    // a log line, or the property's name
    QString Anterior; // old and new value of a plain property (list form)
    QString Novo;
    std::vector<TDiferenca> Sub; // differences inside an object-typed property (list form)
};

namespace Propriedades {

/// The value of the property by name; invalid (null) when the object is missing or no property
/// has that name.
QVariant valor(TObjetoConst pObjeto, const QString &pNome);
/// Stores the value; nothing happens when the object is missing, the name unknown, the property
/// read-only or the value does not convert.
void preenche(TObjeto pObjeto, const QString &pNome, const QVariant &pValor);
/// Names in property order; object-typed ones only with `pComObjetos`. None when the object is
/// missing or publishes no property.
std::optional<QStringList> nomes(TObjetoConst pObjeto, bool pComObjetos);

/// Text of a value for messages and difference lists: enumerations by name, Booleans as
/// "True"/"False", numbers in the program's number format, dates as "dd/mm/yyyy".
QString texto(const QVariant &pValor, const TPropriedade *pPropriedade = nullptr);

/// Deep copy as a new variant of the same type; invalid when the object is missing.
QVariant copia(TObjetoConst pOrigem);
/// Copies every writable property of `pOrigem` into `pDestino` (sub-objects deeply) and, for
/// lists, appends copies of the source elements. Same type required, else nothing happens.
void copiaEm(TObjetoConst pOrigem, TObjeto pDestino);
/// Deep equality: same type, equal elements of lists, equal properties.
bool iguais(TObjetoConst pObjeto1, TObjetoConst pObjeto2);
/// Differences from `pAntigo` to `pNovo`; none when they are equal, either is missing or their
/// types differ. `pComoLog`: one line per plain property, "Nome: De antigo para novo" (each
/// value cut to 200 characters); otherwise entries with the old and new values and, for
/// object-typed properties, their own entries.
std::optional<std::vector<TDiferenca>> diferencas(TObjetoConst pAntigo, TObjetoConst pNovo,
                                                  bool pComoLog);

template <TModelo T> T copia(const T &pOrigem)
{
    T resultado{};
    copiaEm(TObjetoConst(pOrigem), TObjeto(resultado));
    return resultado;
}

} // namespace Propriedades
