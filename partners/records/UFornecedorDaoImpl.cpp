#include "partners/records/UFornecedorDaoImpl.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "partners/records/EscritaDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeFornecedor = u"TFornecedorDaoImpl"_s;

const TColunasDao g_colunasFornecedor = {
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"NOME"_s, u"Nome"_s},
    {u"NOMEFANTASIA"_s, u"Nomefantasia"_s},
    {u"BAIRRO"_s, u"Bairro"_s},
    {u"CEP"_s, u"Cep"_s},
    {u"CAMPOLIVRE1"_s, u"Campolivre1"_s},
    {u"CAMPOLIVRE2"_s, u"Campolivre2"_s},
    {u"CGCCPF"_s, u"Cgccpf"_s},
    {u"CODCIDADE"_s, u"Codcidade"_s},
    {u"CODTIPO"_s, u"Codtipo"_s},
    {u"CONTACX"_s, u"Contacx"_s},
    {u"CONTATO"_s, u"Contato"_s},
    {u"CTCTBRED"_s, u"Ctctbred"_s},
    {u"ENDERECO"_s, u"Endereco"_s},
    {u"ESTADO"_s, u"Estado"_s},
    {u"FAX"_s, u"Fax"_s},
    {u"FONE"_s, u"Fone"_s},
    {u"INSCEST"_s, u"Inscest"_s},
    {u"OBSERVACAO"_s, u"Observacao"_s, TTipoColuna::Memo},
    {u"PESSOA_FJ"_s, u"Pessoa_fj"_s},
    {u"HOMEPAGE"_s, u"Homepage"_s},
    {u"EMAIL"_s, u"Email"_s},
    {u"ATIVO"_s, u"Ativo"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"CELULAR"_s, u"Celular"_s},
    {u"INSCMUNICIPAL"_s, u"Inscmunicipal"_s},
    {u"TIPOFORNECE"_s, u"Tipofornece"_s},
    {u"COMISSAO"_s, u"Comissao"_s, TTipoColuna::Real},
    {u"COMPLEMENTO"_s, u"Complemento"_s},
    {u"NUMERO"_s, u"Numero"_s},
    {u"CARACTERISTICA_TRIBUTARIA"_s, u"CaraTribut"_s, TTipoColuna::Inteiro},
    {u"REGIMETRIBUTARIO"_s, u"RegTributario"_s, TTipoColuna::Inteiro},
    {u"DETALHE_REGIME"_s, u"DetalheRegime"_s, TTipoColuna::Inteiro},
};

QString sqlTodos()
{
    return u"SELECT "_s + ColunasDao::Lista(g_colunasFornecedor) + u" FROM FORNECE"_s;
}

std::optional<TColFornecedor> leFornecedores(TFbConexao &pConexao, const QString &pSql,
                                             const TCondicao &pCondicao,
                                             const TColunasDao &pColunas = g_colunasFornecedor)
{
    return ColunasDao::LeColecao<TColFornecedor>(
        pConexao, pSql, pColunas, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

TCondicao porCodigoFornecedor(const QString &pCodfornec)
{
    return TCondicao(u"CODFORNEC = :CODFORNEC"_s).Valor(u"CODFORNEC"_s, pCodfornec);
}

} // namespace

std::optional<TColFornecedor> TFornecedorDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = sqlTodos();
    if (!pCondicao.Vazia())
        sql += u"\r\n"_s + pCondicao.Fragmento();
    return leFornecedores(vConexao, sql, pCondicao);
}

std::optional<TFornecedor> TFornecedorDaoImpl::FRetorna(const QString &pCodfornec) const
{
    return FRetorna(porCodigoFornecedor(pCodfornec), 0);
}

std::optional<TFornecedor> TFornecedorDaoImpl::FRetorna(const TCondicao &pCondicao, int) const
{
    QString sql = sqlTodos();
    if (!pCondicao.Vazia())
        sql += u" WHERE "_s + pCondicao.Fragmento();
    const std::optional<TColFornecedor> linhas = leFornecedores(vConexao, sql, pCondicao);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColFornecedor> TFornecedorDaoImpl::retornaColecaoPrincipalFornec() const
{
    static const TColunasDao colunas = {
        {u"CODFORNEC"_s, u"Codfornec"_s},
        {u"NOME"_s, u"Nome"_s},
        {u"NOMEFANTASIA"_s, u"Nomefantasia"_s},
        {u"PESSOA_FJ"_s, u"Pessoa_fj"_s},
        {u"TIPOFORNECE"_s, u"Tipofornece"_s},
        {u"CODCLIENTE"_s, u"Codcliente"_s},
        {u"CGCCPF"_s, u"Cgccpf"_s},
        {u"INSCMUNICIPAL"_s, u"Inscmunicipal"_s},
    };
    return leFornecedores(
        vConexao,
        u"SELECT DISTINCT FORNECE.CODFORNEC, FORNECE.NOME, FORNECE.NOMEFANTASIA, "
        "FORNECE.PESSOA_FJ, FORNECE.TIPOFORNECE, FORNECE.CODCLIENTE, FORNECE.CGCCPF, "
        "FORNECE.INSCMUNICIPAL FROM PRODUTO INNER JOIN FORNECE ON FORNECE.CODFORNEC = "
        "PRODUTO.PRINCIPALFORNEC AND FORNECE.ATIVO = 'S' WHERE PRODUTO.PRINCIPALFORNEC IS NOT "
        "NULL AND PRODUTO.PRINCIPALFORNEC <> '' ORDER BY FORNECE.NOME"_s,
        TCondicao(), colunas);
}

std::optional<TFornecedorBasico>
TFornecedorDaoImpl::RetornaFornecedorBasicoPorCNPJ(const QString &pCNPJ) const
{
    if (pCNPJ.trimmed().isEmpty())
        return std::nullopt;
    static const TColunasDao colunas = {
        {u"CODFORNEC"_s, u"Codfornec"_s},
        {u"NOME"_s, u"Nome"_s},
        {u"NOMEFANTASIA"_s, u"Nomefantasia"_s},
        {u"CGCCPF"_s, u"Cgccpf"_s},
        {u"EMAIL"_s, u"Email"_s},
        {u"ATIVO"_s, u"Ativo"_s},
        {u"FONE"_s, u"Fone"_s},
        {u"CODCLIENTE"_s, u"Codcliente"_s},
        {u"CELULAR"_s, u"Celular"_s},
    };
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT "_s + ColunasDao::Lista(colunas)
                + u" FROM FORNECE WHERE CGCCPF = :CGCCPF"_s);
        qry.ParamByName(u"CGCCPF"_s).AsString(pCNPJ);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        return ColunasDao::LeModelo<TFornecedorBasico>(qry, colunas);
    } catch (const std::exception &e) {
        throw EBase(u"Houve um erro ao verificar o código do fornecedor.\r"_s + mensagemDe(e)
                    + u'\r' + funcoes::NomeClasseErro(e));
    }
}

bool TFornecedorDaoImpl::FInsere(const TFornecedor &pFornece) const
{
    return escreveModelo<TFornecedor>(
        vConexao, ColunasDao::SqlInsert(u"FORNECE"_s, g_colunasFornecedor), &pFornece,
        g_colunasFornecedor, TCondicao(), TOperacaoDao::Insercao, g_classeFornecedor);
}

bool TFornecedorDaoImpl::FUpdate(const TFornecedor &pFornece) const
{
    return escreveModelo(vConexao,
                         ColunasDao::SqlUpdate(u"FORNECE"_s, g_colunasFornecedor, {u"CODFORNEC"_s})
                             + u" WHERE CODFORNEC = :CODFORNEC"_s,
                         &pFornece, g_colunasFornecedor, TCondicao(), TOperacaoDao::Atualizacao,
                         g_classeFornecedor);
}

bool TFornecedorDaoImpl::FDeleta(const QString &pCodfornec) const
{
    return escreveModelo<TFornecedor>(vConexao,
                                      u"DELETE FROM FORNECE WHERE CODFORNEC = :CODFORNEC"_s,
                                      nullptr, g_colunasFornecedor, porCodigoFornecedor(pCodfornec),
                                      TOperacaoDao::Exclusao, g_classeFornecedor);
}

bool TFornecedorDaoImpl::FInsereColecao(const TColFornecedor &pFornece) const
{
    return ParaCadaElemento(pFornece, [this](const TFornecedor &f) { return FInsere(f); });
}

bool TFornecedorDaoImpl::FUpdateColecao(const TColFornecedor &pFornece) const
{
    return ParaCadaElemento(pFornece, [this](const TFornecedor &f) { return FUpdate(f); });
}
