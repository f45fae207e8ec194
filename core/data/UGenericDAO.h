#pragma once
// The generic DAO: SQL written from the names of a model's properties, parameters bound from
// them, rows turned into models by matching column names to property names.
#include "core/data/TCondicao.h"
#include "core/util/Util.Propriedades.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class TClientDataSet;
class TFbConexao;
class TQueryBdeDbExpress;

class TGenericDAO
{
public:
    /// pClass: the model; every property it publishes is a column of the table.
    TGenericDAO(TFbConexao &pConexao, const QString &pEntidade, const TTipoModelo &pClass);
    virtual ~TGenericDAO();

    const QString &Entidade() const { return vEntidade; }

    /// With pReturn, the value the database returns for that column goes into the model's
    /// property of the same name. True, or raises.
    bool Insere(TObjeto pObjeto, const QString &pReturn = QString());
    bool AtualizaOuInsere(TObjeto pObjeto, const QString &pMatching,
                          const QString &pReturn = QString());
    /// False when no row matched; condition values never replace the model's. Raises on failure.
    bool Atualiza(TObjetoConst pObjeto, const TCondicao &pCondicao);
    /// False when no row matched. Raises on failure.
    bool Deleta(const TCondicao &pCondicao);
    /// None when no row matches.
    std::optional<QVariant> RetornaVariante(const TCondicao &pCondicao);
    /// None when no row matches (not an empty list). pLimite > 0 adds FIRST.
    std::optional<QVariantList> RetornaListaVariante(int pLimite, const TCondicao &pCondicao);
    /// pCampo: "*", a column, or COUNT/MAX/MIN/SUM/AVG of a column or "*", optionally
    /// "... AS NOME"; anything else raises.
    QVariant RetornaCampoDefault(const TCondicao &pCondicao, const QString &pCampo,
                                 const QVariant &pDefault);
    bool Existe(const TCondicao &pCondicao);
    /// Fills the in-memory set with every matching row: its fields are made again from the
    /// result's columns. Errors reach the caller unchanged.
    void CarregaLista(TClientDataSet &pDados, const TCondicao &pCondicao);
    /// "COLUNA=descrição" for the described columns; cached.
    const QStringList &Dicionario();
    /// The table's description, or its name; cached.
    const QString &DescricaoTabela();

    /// Statement texts, for the tests that pin them.
    QString MontaSQLInsert();
    QString MontaSQLUpdate();
    QString MontaSQLAtualizaOuInsere(const QString &pMatching);

protected:
    /// A new model filled from the current row.
    virtual QVariant PreencheObjeto(const TQueryBdeDbExpress &pDataSet);
    /// Binds every parameter of the statement from the model's property of the same name.
    virtual void PreencheParametros(TQueryBdeDbExpress &pQry, TObjetoConst pObjeto);

    const TTipoModelo &vClass;
    QString vEntidade;
    TFbConexao &vConexao;

private:
    void exigeEntidade() const;
    const QString &MontaCamposParametros();
    struct TGravacao
    {
        QVariant retorno; ///< the value returned for pReturn, if any
        qint64 linhas = 0;
    };
    /// Runs an INSERT, UPDATE or UPDATE OR INSERT.
    TGravacao grava(const QString &pSql, TObjetoConst pObjeto, const TCondicao &pCondicao,
                   const QString &pReturn);

    QString vDescricao;
    std::optional<QStringList> vDicionario;
    QString vSQLUpdate;
    QString vCamposParametros;
};

/// A generic DAO of one model type: the typed wrappers a table's DAO would otherwise write.
template <TModelo T> class TGenericDAOTipado : public TGenericDAO
{
public:
    TGenericDAOTipado(TFbConexao &pConexao, const QString &pEntidade)
        : TGenericDAO(pConexao, pEntidade, TRegistroPropriedades::tipo<T>())
    {}

    bool Insere(T &pObjeto, const QString &pReturn = QString())
    {
        return TGenericDAO::Insere(TObjeto(pObjeto), pReturn);
    }
    /// Stops at the first failure, which raises.
    bool InsereLista(QList<T> &pLista, const QString &pRetorno = QString())
    {
        for (T &objeto : pLista)
            Insere(objeto, pRetorno);
        return true;
    }
    bool AtualizaOuInsere(T &pObjeto, const QString &pMatching, const QString &pReturn = QString())
    {
        return TGenericDAO::AtualizaOuInsere(TObjeto(pObjeto), pMatching, pReturn);
    }
    bool Atualiza(const T &pObjeto, const TCondicao &pCondicao)
    {
        return TGenericDAO::Atualiza(TObjetoConst(pObjeto), pCondicao);
    }
    std::optional<T> Retorna(const TCondicao &pCondicao)
    {
        const std::optional<QVariant> v = RetornaVariante(pCondicao);
        if (!v)
            return std::nullopt;
        return v->template value<T>();
    }
    std::optional<QList<T>> RetornaLista(const TCondicao &pCondicao)
    {
        return RetornaLista(0, pCondicao);
    }
    std::optional<QList<T>> RetornaLista(int pLimite, const TCondicao &pCondicao)
    {
        const std::optional<QVariantList> lista = RetornaListaVariante(pLimite, pCondicao);
        if (!lista)
            return std::nullopt;
        QList<T> resultado;
        resultado.reserve(lista->size());
        for (const QVariant &v : *lista)
            resultado.append(v.template value<T>());
        return resultado;
    }
};
