#include "partners/sellers/UComissaoMetaBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

QDate validadeDigitada(const QString &pMesAno)
{
    const QStringList partes = pMesAno.trimmed().split(u'/');
    if (partes.size() != 2 || partes[1].trimmed().size() != 4)
        return {};
    bool okMes = false;
    bool okAno = false;
    const int mes = partes[0].trimmed().toInt(&okMes);
    const int ano = partes[1].trimmed().toInt(&okAno);
    if (!okMes || !okAno)
        return {};
    return QDate(ano, mes, 1);
}

TComissaoMetaBO::TComissaoMetaBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

std::optional<TComissaoMeta> TComissaoMetaBO::FRetorna(const QString &pCodVendedor,
                                                       const QDate &pDataValidade) const
{
    TQueryBdeDbExpress qry(vConexao);
    if (pDataValidade.isNull()) {
        qry.SQL(u"SELECT CODIGOCOMISSAO, PADRAO, DATAVALIDADE FROM METAVENDEDOR"
                u" WHERE CODVENDEDOR = :V AND PADRAO = 1"_s);
    } else {
        qry.SQL(u"SELECT CODIGOCOMISSAO, PADRAO, DATAVALIDADE FROM METAVENDEDOR"
                u" WHERE CODVENDEDOR = :V AND DATAVALIDADE = :D"_s);
        qry.ParamByName(u"D"_s).AsDate(pDataValidade);
    }
    qry.ParamByName(u"V"_s).AsString(pCodVendedor);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TComissaoMeta comissao;
    comissao.CodVendedor = pCodVendedor;
    comissao.CodigoComissao = qry.Fields(0).AsInteger();
    comissao.Padrao = qry.Fields(1).AsInteger() == 1;
    if (!qry.Fields(2).IsNull())
        comissao.DataValidade = qry.Fields(2).AsDateTime().date();
    comissao.Linhas = linhas(pCodVendedor, comissao.CodigoComissao);
    return comissao;
}

QList<TLinhaComissaoMeta> TComissaoMetaBO::linhas(const QString &pCodVendedor,
                                                  int pCodigoComissao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MC.CODMETA, MC.COMISSAO, M.VALORMAX FROM METACOMISSAO MC"
            u" JOIN META M ON M.CODMETA = MC.CODMETA"
            u" WHERE MC.CODIGOCOMISSAO = :N AND MC.CODVENDEDOR = :V ORDER BY M.VALORMAX"_s);
    qry.ParamByName(u"N"_s).AsInteger(pCodigoComissao);
    qry.ParamByName(u"V"_s).AsString(pCodVendedor);
    QList<TLinhaComissaoMeta> lidas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        lidas.append({qry.Fields(0).AsInteger(), qry.Fields(1).AsFloat(), qry.Fields(2).AsFloat()});
    return lidas;
}

void TComissaoMetaBO::confereDuplicada(const TComissaoMeta &pComissao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT 1 FROM METAVENDEDOR WHERE CODVENDEDOR = :V AND CODIGOCOMISSAO <> :N AND "_s
            + (pComissao.Padrao ? u"PADRAO = 1"_s : u"DATAVALIDADE = :D"_s));
    qry.ParamByName(u"V"_s).AsString(pComissao.CodVendedor);
    qry.ParamByName(u"N"_s).AsInteger(pComissao.CodigoComissao);
    if (!pComissao.Padrao)
        qry.ParamByName(u"D"_s).AsDate(pComissao.DataValidade);
    qry.Open();
    if (!qry.Eof())
        throw EBase(pComissao.Padrao ? u"Já existe uma comissão padrão cadastrada."_s
                                     : u"Já existe comissão cadastrada para a validade informada."_s);
}

int TComissaoMetaBO::Grava(const TComissaoMeta &pComissao)
{
    if (!pComissao.Padrao && pComissao.DataValidade.isNull())
        throw EBase(u"Favor preencher o mês e o ano de validade."_s);
    if (pComissao.Linhas.isEmpty())
        throw EBase(u"Comissão deve ter ao menos uma meta cadastrada."_s);
    for (const TLinhaComissaoMeta &linha : pComissao.Linhas) {
        if (linha.Comissao < 0)
            throw EBase(u"Comissão não pode ser menor que zero."_s);
        if (linha.Comissao > 100)
            throw EBase(u"Comissão não pode ser maior que 100%."_s);
    }
    confereDuplicada(pComissao);

    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress qry(vConexao);
    int numero = pComissao.CodigoComissao;
    const bool inclusao = numero == 0;
    if (inclusao) {
        qry.SQL(u"SELECT MAX(CODIGOCOMISSAO) FROM METAVENDEDOR WHERE CODVENDEDOR = :V"_s);
        qry.ParamByName(u"V"_s).AsString(pComissao.CodVendedor);
        qry.Open();
        numero = qry.Fields(0).IsNull() ? 1 : qry.Fields(0).AsInteger() + 1;
        qry.Close();
        qry.SQL(u"INSERT INTO METAVENDEDOR (CODIGOCOMISSAO, CODVENDEDOR, PADRAO, DATAVALIDADE)"
                u" VALUES (:N, :V, :P, :D)"_s);
    } else {
        qry.SQL(u"UPDATE METAVENDEDOR SET PADRAO = :P, DATAVALIDADE = :D"
                u" WHERE CODIGOCOMISSAO = :N AND CODVENDEDOR = :V"_s);
    }
    qry.ParamByName(u"N"_s).AsInteger(numero);
    qry.ParamByName(u"V"_s).AsString(pComissao.CodVendedor);
    qry.ParamByName(u"P"_s).AsInteger(pComissao.Padrao ? 1 : 0);
    if (pComissao.Padrao || pComissao.DataValidade.isNull())
        qry.ParamByName(u"D"_s).Clear();
    else
        qry.ParamByName(u"D"_s).AsDate(pComissao.DataValidade);
    qry.ExecSql();

    const QList<TLinhaComissaoMeta> gravadas =
        inclusao ? QList<TLinhaComissaoMeta>() : linhas(pComissao.CodVendedor, numero);
    QString metas = u"_"_s;
    for (const TLinhaComissaoMeta &linha : pComissao.Linhas) {
        metas += QString::number(linha.CodMeta) + u"_"_s;
        const auto gravada = std::find_if(gravadas.begin(), gravadas.end(), [&](const auto &g) {
            return g.CodMeta == linha.CodMeta;
        });
        if (gravada != gravadas.end() && gravada->Comissao == linha.Comissao)
            continue;
        qry.SQL(gravada == gravadas.end()
                    ? u"INSERT INTO METACOMISSAO (CODIGOCOMISSAO, CODVENDEDOR, CODMETA, COMISSAO)"
                      u" VALUES (:N, :V, :M, :C)"_s
                    : u"UPDATE METACOMISSAO SET COMISSAO = :C"
                      u" WHERE CODIGOCOMISSAO = :N AND CODVENDEDOR = :V AND CODMETA = :M"_s);
        qry.ParamByName(u"N"_s).AsInteger(numero);
        qry.ParamByName(u"V"_s).AsString(pComissao.CodVendedor);
        qry.ParamByName(u"M"_s).AsInteger(linha.CodMeta);
        qry.ParamByName(u"C"_s).AsFloat(linha.Comissao);
        qry.ExecSql();
    }
    if (!inclusao) {
        qry.SQL(u"DELETE FROM METACOMISSAO WHERE CODIGOCOMISSAO = :N AND CODVENDEDOR = :V"
                u" AND Position('_' || CodMeta || '_', CAST(:PMetas AS VARCHAR(4000))) = 0"_s);
        qry.ParamByName(u"N"_s).AsInteger(numero);
        qry.ParamByName(u"V"_s).AsString(pComissao.CodVendedor);
        qry.ParamByName(u"PMetas"_s).AsString(metas);
        qry.ExecSql();
    }
    transacao.Confirma();
    return numero;
}

void TComissaoMetaBO::Exclui(const QString &pCodVendedor, int pCodigoComissao)
{
    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress qry(vConexao);
    for (const QString &tabela : {u"METACOMISSAO"_s, u"METAVENDEDOR"_s}) {
        qry.SQL(u"DELETE FROM "_s + tabela + u" WHERE CODIGOCOMISSAO = :N AND CODVENDEDOR = :V"_s);
        qry.ParamByName(u"N"_s).AsInteger(pCodigoComissao);
        qry.ParamByName(u"V"_s).AsString(pCodVendedor);
        qry.ExecSql();
    }
    transacao.Confirma();
}
