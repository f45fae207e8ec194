#include "partners/records/UCartconDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "partners/records/EscritaDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCompl = {
    {u"CODIGO"_s, u"Codigo"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TXCONTRATO"_s, u"Txcontrato"_s, TTipoColuna::Real},
};

// IDOPERADORA is read where the statement selects it and never written.
const TColunasDao g_colunasCartcon = {
    {u"CODIGO"_s, u"Codigo"_s},
    {u"TIPO"_s, u"Tipo"_s},
    {u"NOME"_s, u"Nome"_s},
    {u"PERCDESC"_s, u"Percdesc"_s, TTipoColuna::Real},
    {u"TELEFONE"_s, u"Telefone"_s},
    {u"CONTATO"_s, u"Contato"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"OBSERVACAO"_s, u"Observacao"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"DIAVENCIMENTO"_s, u"Diavencimento"_s, TTipoColuna::Inteiro},
    {u"CREDAUTO"_s, u"Credauto"_s},
    {u"CODBANCO"_s, u"Codbanco"_s},
    {u"CODAGEN"_s, u"Codagen"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"OUTRASTXS"_s, u"Outrastxs"_s, TTipoColuna::Real},
    {u"VLRCOMPROVANTE"_s, u"Vlrcomprovante"_s, TTipoColuna::Real},
    {u"CONTACXA"_s, u"Contacxa"_s},
    {u"TAXADEFL"_s, u"Taxadefl"_s, TTipoColuna::Real},
    {u"BANDEIRA"_s, u"Bandeira"_s, TTipoColuna::Inteiro},
    {u"CENTROCUSTO"_s, u"Centrocusto"_s},
    {u"DIASCOMPENSACAO"_s, u"Diascompensacao"_s, TTipoColuna::Inteiro},
    {u"CONTACXARETENCAO"_s, u"Contacxaretencao"_s},
    {u"NUMEROPARCELAS"_s, u"Numeroparcelas"_s, TTipoColuna::Inteiro},
    {u"INDICE"_s, u"Indice"_s, TTipoColuna::Real},
    {u"DESATIVADO"_s, u"Desativado"_s},
    {u"CARTAODEBITO"_s, u"Cartaodebito"_s},
    {u"TAXAMENSALANTECIP"_s, u"Taxamensalantecip"_s, TTipoColuna::Real},
    {u"TIPOCARTAO"_s, u"Tipocartao"_s},
    {u"IMPORTADOPORTOSEGURO"_s, u"Importadoportoseguro"_s},
    {u"VERSION"_s, u"Version"_s, TTipoColuna::DataHora},
    {u"COD_CONV_JAVA"_s, u"Cod_conv_java"_s},
    {u"COD_CONV_PLANO_JAVA"_s, u"Cod_conv_plano_java"_s},
    {u"COD_FILIAL_JAVA"_s, u"Cod_filial_java"_s},
    {u"ID_FILIAL_JAVA"_s, u"Id_filial_java"_s, TTipoColuna::Inteiro},
    {u"TIPOBANDEIRA"_s, u"Tipobandeira"_s},
    {u"TIPO_JAVA"_s, u"Tipo_java"_s},
    {u"FORMAPAGAMENTOECOM"_s, u"Formapagamentoecom"_s, TTipoColuna::Inteiro},
    {u"NUMEROPARCELAECOM"_s, u"Numeroparcelaecom"_s, TTipoColuna::Inteiro},
    {u"MODELOCARTAO"_s, u"ModeloCartao"_s, TTipoColuna::Inteiro},
    {u"TIPOCONVENIO"_s, u"TipoConvenio"_s, TTipoColuna::Inteiro},
    {u"IDOPERADORA"_s, u"IDOperadora"_s, TTipoColuna::Inteiro, true, false},
    {u"CONTACXAANTECIPACAO"_s, u"ContaCxaAntecipacao"_s},
    {u"REVISAR"_s, u"Revisar"_s, TTipoColuna::Inteiro},
    {u"INTEGRA_SMART_TEF"_s, u"IntegraSmartTef"_s, TTipoColuna::Inteiro},
};

TCondicao porCodigoCartcon(const QString &pCodigo)
{
    return TCondicao(u"CODIGO = :CODIGO"_s).Valor(u"CODIGO"_s, pCodigo);
}

TCondicao porChaveCompl(const QString &pCodigo, const QString &pCodempresa)
{
    return TCondicao(u"CODIGO = :CODIGO AND CODEMPRESA = :CODEMPRESA"_s)
        .Valor(u"CODIGO"_s, pCodigo)
        .Valor(u"CODEMPRESA"_s, pCodempresa);
}

std::optional<TColCartconcompl> leCompl(TFbConexao &pConexao, const TCondicao &pCondicao)
{
    QString sql = u"SELECT CODIGO, CODEMPRESA, TXCONTRATO FROM CARTCONCOMPL"_s;
    if (!pCondicao.Vazia())
        sql += u' ' + pCondicao.LinhaWhere();
    return ColunasDao::LeColecao<TColCartconcompl>(
        pConexao, sql, g_colunasCompl, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

const QString g_classeCompl = u"TCartconcomplDao"_s;
const QString g_classeCartcon = u"TCartconDao"_s;

} // namespace

std::optional<TColCartconcompl> TCartconcomplDao::FRetornaColecao() const
{
    return leCompl(vConexao, TCondicao());
}

std::optional<TCartconcompl> TCartconcomplDao::FRetorna(const QString &pCodigo,
                                                        const QString &pCodempresa) const
{
    const std::optional<TColCartconcompl> linhas =
        leCompl(vConexao, porChaveCompl(pCodigo, pCodempresa));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColCartconcompl> TCartconcomplDao::FRetorna(const QString &pCodigo) const
{
    return leCompl(vConexao, porCodigoCartcon(pCodigo));
}

bool TCartconcomplDao::FInsere(const TCartconcompl &pCartconcompl) const
{
    escreveModelo(vConexao, ColunasDao::SqlInsert(u"CARTCONCOMPL"_s, g_colunasCompl),
                  &pCartconcompl, g_colunasCompl, TCondicao(), TOperacaoDao::Insercao,
                  g_classeCompl);
    return true;
}

bool TCartconcomplDao::FUpdate(const TCartconcompl &pCartconcompl) const
{
    escreveModelo(vConexao,
                  u"UPDATE CARTCONCOMPL SET TXCONTRATO = :TXCONTRATO WHERE CODIGO = :CODIGO AND "
                  "CODEMPRESA = :CODEMPRESA"_s,
                  &pCartconcompl, g_colunasCompl, TCondicao(), TOperacaoDao::Atualizacao,
                  g_classeCompl);
    return true;
}

bool TCartconcomplDao::FDeleta(const QString &pCodigo, const QString &pCodempresa) const
{
    escreveModelo<TCartconcompl>(
        vConexao, u"DELETE FROM CARTCONCOMPL "_s + porChaveCompl(pCodigo, pCodempresa).LinhaWhere(),
        nullptr, g_colunasCompl, porChaveCompl(pCodigo, pCodempresa), TOperacaoDao::Exclusao,
        g_classeCompl);
    return true;
}

bool TCartconcomplDao::FInsereColecao(const TColCartconcompl &pCartconcompl) const
{
    return ParaCadaElemento(pCartconcompl, [this](const TCartconcompl &c) { return FInsere(c); });
}

bool TCartconcomplDao::FUpdateColecao(const TColCartconcompl &pCartconcompl) const
{
    return ParaCadaElemento(pCartconcompl, [this](const TCartconcompl &c) { return FUpdate(c); });
}

std::optional<TColCartcon> TCartconDao::le(const QString &pSql, const TCondicao &pCondicao) const
{
    std::optional<TColCartcon> lista = ColunasDao::LeColecao<TColCartcon>(
        vConexao, pSql, g_colunasCartcon, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
    if (!lista)
        return std::nullopt;
    // One query per agreement: the complement rows of its code.
    const TCartconcomplDao complementos(vConexao);
    for (TCartcon &cartcon : *lista)
        cartcon.ColCartconcompl =
            complementos.FRetorna(cartcon.Codigo).value_or(TColCartconcompl());
    return lista;
}

std::optional<TColCartcon> TCartconDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT * FROM CARTCON"_s;
    if (!pCondicao.Vazia())
        sql += u"\r\n"_s + pCondicao.LinhaWhere();
    return le(sql, pCondicao);
}

std::optional<TCartcon> TCartconDao::FRetorna(const QString &pCodigo) const
{
    const std::optional<TColCartcon> linhas =
        le(u"SELECT * FROM CARTCON WHERE CODIGO = :CODIGO"_s, porCodigoCartcon(pCodigo));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TCartcon> TCartconDao::FRetorna2(const QString &pCOD_CONV_JAVA) const
{
    const std::optional<TColCartcon> linhas = le(
        u"SELECT "_s + ColunasDao::Lista(g_colunasCartcon)
            + u" FROM CARTCON WHERE COD_CONV_JAVA = :COD_CONV_JAVA"_s,
        TCondicao(u"COD_CONV_JAVA = :COD_CONV_JAVA"_s).Valor(u"COD_CONV_JAVA"_s, pCOD_CONV_JAVA));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TCartconDao::FInsere(const TCartcon &pObjCartcon) const
{
    return escreveModelo(vConexao, ColunasDao::SqlInsert(u"CARTCON"_s, g_colunasCartcon),
                         &pObjCartcon, g_colunasCartcon, TCondicao(), TOperacaoDao::Insercao,
                         g_classeCartcon);
}

bool TCartconDao::FUpdate(const TCartcon &pObjCartcon) const
{
    return escreveModelo(vConexao,
                         ColunasDao::SqlUpdate(u"CARTCON"_s, g_colunasCartcon, {u"CODIGO"_s})
                             + u" WHERE CODIGO = :CODIGO"_s,
                         &pObjCartcon, g_colunasCartcon, TCondicao(), TOperacaoDao::Atualizacao,
                         g_classeCartcon);
}

bool TCartconDao::FDeleta(const QString &pCodigo) const
{
    return escreveModelo<TCartcon>(vConexao, u"DELETE FROM CARTCON WHERE CODIGO = :CODIGO"_s,
                                   nullptr, g_colunasCartcon, porCodigoCartcon(pCodigo),
                                   TOperacaoDao::Exclusao, g_classeCartcon);
}

bool TCartconDao::FInsereColecao(const TColCartcon &pColeCartcon) const
{
    return ParaCadaElemento(pColeCartcon, [this](const TCartcon &c) { return FInsere(c); });
}

bool TCartconDao::FUpdateColecao(const TColCartcon &pColeCartcon) const
{
    return ParaCadaElemento(pColeCartcon, [this](const TCartcon &c) { return FUpdate(c); });
}

bool TCartconDao::VerificaSeExiste(const TCondicao &pCondicao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select Count(*) as Existe from CartCon"_s);
    if (!pCondicao.Vazia())
        qry.SQL() << pCondicao.LinhaWhere();
    pCondicao.Aplica(qry);
    qry.Open();
    return qry.FieldByName(u"EXISTE"_s).AsInteger() != 0;
}
