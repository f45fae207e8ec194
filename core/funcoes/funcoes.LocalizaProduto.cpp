#include "core/funcoes/funcoes.LocalizaProduto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Texto.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

const QString g_codigo = u"Código Produto"_s;
const QString g_referencia = u"Referência"_s;
const QString g_fabricante = u"Referência Fabricante"_s;

enum class TBusca { Codigo, Referencia, Fabricante };

class TLocalizador
{
public:
    TLocalizador(QString &pChave, TQueryBdeDbExpress &pProdutos, quint16 pTecla,
                 QString &pChaveUsada, bool pSomenteAtivos)
        : m_chave(pChave)
        , m_produtos(pProdutos)
        , m_tecla(pTecla)
        , m_chaveUsada(pChaveUsada)
        , m_somenteAtivos(pSomenteAtivos)
    {}

    /// Runs one search; true on a match (which sets the key used).
    bool busca(TBusca pBusca, bool pPreencheCodigo = true)
    {
        switch (pBusca) {
        case TBusca::Codigo: {
            abre(u"Where CodProd = :PCodProd"_s, u"PCodProd"_s,
                 UClassFuncoes::TFuncoes::StrZero(m_chave.left(6), 6));
            if (m_tecla != 13 || m_chave.size() > 6 || m_produtos.Eof())
                return false;
            m_chaveUsada = g_codigo;
            if (pPreencheCodigo)
                m_chave = UClassFuncoes::TFuncoes::StrZero(m_chave, 6);
            return true;
        }
        case TBusca::Referencia:
            abre(u"Where ReFerencia = :PReferencia"_s, u"PReferencia"_s, m_chave.left(20));
            return encontrou(g_referencia);
        case TBusca::Fabricante:
            abre(u"Where RefFabricante = :PRefFabricante"_s, u"PRefFabricante"_s, m_chave.left(20));
            return encontrou(g_fabricante);
        }
        return false;
    }

    bool achouNaUltima() const { return !m_produtos.Eof(); }

    /// The code search on the key as it is, whatever the key pressed and its length.
    bool buscaCodigoLivre()
    {
        abre(u"Where CodProd = :PCodProd"_s, u"PCodProd"_s,
             UClassFuncoes::TFuncoes::StrZero(m_chave.left(6), 6));
        return !m_produtos.Eof();
    }

private:
    void abre(const QString &pCondicao, const QString &pParametro, const QString &pValor)
    {
        m_produtos.Close();
        m_produtos.SQL(u"Select * From Produto "_s + pCondicao
                       + (m_somenteAtivos ? u" And Ativo <> 'N' "_s : QString()));
        m_produtos.ParamByName(pParametro).AsString(pValor);
        m_produtos.Open();
    }

    bool encontrou(const QString &pNome)
    {
        if (m_produtos.Eof())
            return false;
        m_chaveUsada = pNome;
        return true;
    }

    QString &m_chave;
    TQueryBdeDbExpress &m_produtos;
    quint16 m_tecla;
    QString &m_chaveUsada;
    bool m_somenteAtivos;
};

QString chave(const TQueryBdeDbExpress &pParametros, const QString &pNome)
{
    return pParametros.Eof() ? QString() : pParametros.FieldByName(pNome).AsString().trimmed();
}

std::optional<TBusca> buscaDoNome(const QString &pNome)
{
    if (pNome == g_codigo)
        return TBusca::Codigo;
    if (pNome == g_referencia)
        return TBusca::Referencia;
    if (pNome == g_fabricante)
        return TBusca::Fabricante;
    return std::nullopt;
}

bool gradePorCodigoDeBarras(QString &pChave, TQueryBdeDbExpress &pProdutos,
                            TLocalizador &pLocalizador, QString &pChaveUsada)
{
    TQueryBdeDbExpress parametro(pProdutos.Conexao());
    parametro.SQL(u"Select parafat.controlegrade from parafat"_s);
    parametro.Open();
    if (!parametro.Eof() && parametro.Fields(0).AsString() == u"S"_s) {
        TQueryBdeDbExpress grade(pProdutos.Conexao());
        grade.SQL(
            u"select ProdGrade.codprod from prodgrade where prodgrade.codbarra = :CodBarra"_s);
        grade.ParamByName(u"CodBarra"_s).AsString(pChave);
        grade.Open();
        pChave = grade.Eof() ? QString() : grade.Fields(0).AsString();
    }
    if (!pLocalizador.buscaCodigoLivre())
        return false;
    pChaveUsada = u"Cód.Barra Grade"_s;
    return true;
}

} // namespace

bool LocalizaProduto(QString &pChave, TQueryBdeDbExpress &pProdutos,
                     const TQueryBdeDbExpress &pParametrosPesquisa, quint16 pTecla,
                     QString &pChaveUsada, bool pSomenteAtivos)
{
    pChave = pChave.toUpper();
    if (pChave.isEmpty())
        return false;
    TLocalizador localizador(pChave, pProdutos, pTecla, pChaveUsada, pSomenteAtivos);
    const QString chave1 = chave(pParametrosPesquisa, u"Chave1"_s);
    const auto primeira = buscaDoNome(chave1);
    if (!primeira) {
        const bool porReferencia = chave1.startsWith(u"Ref"_s);
        if (localizador.busca(porReferencia ? TBusca::Referencia : TBusca::Codigo))
            return true;
        if (pTecla == 13 && localizador.achouNaUltima()) {
            pChaveUsada = g_referencia;
            return true;
        }
        if (localizador.busca(TBusca::Codigo))
            return true;
        return gradePorCodigoDeBarras(pChave, pProdutos, localizador, pChaveUsada);
    }
    if (localizador.busca(*primeira))
        return true;
    const auto segunda = buscaDoNome(chave(pParametrosPesquisa, u"Chave2"_s));
    if (segunda && segunda != primeira) {
        // After the manufacturer's reference, a code match keeps the key as typed.
        if (localizador.busca(*segunda, *primeira != TBusca::Fabricante))
            return true;
        const auto terceira = buscaDoNome(chave(pParametrosPesquisa, u"Chave3"_s));
        if (terceira && terceira != primeira && terceira != segunda) {
            if (localizador.busca(*terceira))
                return true;
            // Code, reference, manufacturer: no match ends the search here.
            if (*primeira == TBusca::Codigo && *segunda == TBusca::Referencia)
                return false;
        }
    }
    return gradePorCodigoDeBarras(pChave, pProdutos, localizador, pChaveUsada);
}

} // namespace funcoes
