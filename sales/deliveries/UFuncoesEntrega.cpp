#include "sales/deliveries/UFuncoesEntrega.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

double truncaTresCasasEntrega(double pValor)
{
    // a tiny nudge keeps 1.005 computed as 1.00499999... at 1.005
    return std::trunc(pValor * 1000.0 + (pValor >= 0 ? 1e-7 : -1e-7)) / 1000.0;
}

/// VALOR over QTDE converted by factor pFator of kind pTipo ("M" multiplies, "D" divides);
/// nullopt for another kind.
std::optional<double> porFatorEntrega(double pValor, double pQtde, double pFator,
                                      const QString &pTipo)
{
    const QString tipo = pTipo.trimmed().toUpper();
    if (tipo != u"M"_s && tipo != u"D"_s)
        return std::nullopt;
    if (!(pQtde * pFator > 0))
        return 0.0;
    return tipo == u"M"_s ? pValor / (pQtde * pFator) : pValor / (pQtde / pFator);
}

} // namespace

namespace UFuncoesEntrega {

double RetornaValorSubstTribUnitario(const QString &pCodEmpresa, const QString &pNumeroNf,
                                     const QString &pCodFornec, const QString &pCodProd,
                                     const QString &pTipoControleSubst, TFbConexao &pConexao)
{
    const QString empresa = funcoes::StrZero(pCodEmpresa, 2);
    const QString fornec = funcoes::StrZero(pCodFornec, 6);
    const QString produto = funcoes::StrZero(pCodProd, 6);
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL((pTipoControleSubst == u"2"_s ? u"SELECT SUM(I.VALORSUBSTRIB) AS VALOR, "_s
                                          : u"SELECT AVG(I.VALORSUBSTRIB) AS VALOR, "_s)
            + u"SUM(I.QUANTIDADE) AS QTDE, I.FATORCONVERSAO AS FATOR, "
              "I.FATCONV_OPERACAO AS TIPO, "
              "(SELECT FIRST 1 P.FATORCONVERSAO FROM PRODUTO P WHERE P.CODPROD = :CODPROD) "
              "AS FATORPRODUTO, "
              "(SELECT FIRST 1 P.MULTDIVIDE FROM PRODUTO P WHERE P.CODPROD = :CODPROD) "
              "AS TIPOPRODUTO "
              "FROM NFENTRI I WHERE I.CODEMPRESA = :CODEMPRESA AND I.CODPROD = :CODPROD "
              "AND I.CODFORNEC = :CODFORNEC AND I.NUMERONF = :NUMERONF "
              "GROUP BY I.FATORCONVERSAO, I.FATCONV_OPERACAO"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(empresa);
    qry.ParamByName(u"CODPROD"_s).AsString(produto);
    qry.ParamByName(u"CODFORNEC"_s).AsString(fornec);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroNf);
    qry.Open();
    if (qry.Eof())
        return 0.0;
    const double valor = qry.FieldByName(u"VALOR"_s).AsFloat();
    const double qtde = qry.FieldByName(u"QTDE"_s).AsFloat();
    std::optional<double> unitario = porFatorEntrega(
        valor, qtde, qry.FieldByName(u"FATOR"_s).AsFloat(), qry.FieldByName(u"TIPO"_s).AsString());
    if (!unitario)
        unitario = porFatorEntrega(valor, qtde, qry.FieldByName(u"FATORPRODUTO"_s).AsFloat(),
                                   qry.FieldByName(u"TIPOPRODUTO"_s).AsString());
    if (!unitario)
        unitario = qtde > 0 ? valor / qtde : 0.0;
    return truncaTresCasasEntrega(*unitario);
}

double RetornaValorSTForaNota(const QString &pCodEmpresa, const QString &pNumeroNf,
                              const QString &pCodFornec, const QString &pCodProd,
                              TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    return RetornaValorSTForaNota(pCodEmpresa, pNumeroNf, pCodFornec, pCodProd, qry);
}

double RetornaValorSTForaNota(const QString &pCodEmpresa, const QString &pNumeroNf,
                              const QString &pCodFornec, const QString &pCodProd,
                              TQueryBdeDbExpress &pConsulta)
{
    TQueryBdeDbExpress &qry = pConsulta;
    if (std::as_const(qry).SQL().isEmpty())
        qry.SQL(u"SELECT AVG(S.VALORSTFORANF) AS VALOR, SUM(I.QTDUNIDSAIDA) AS QTDE "
                "FROM NFENTRIICMSST S INNER JOIN NFENTRI I ON I.CODEMPRESA = S.CODEMPRESA "
                "AND I.CODFORNEC = S.CODFORNEC AND I.CODPROD = S.CODPROD "
                "AND I.NUMERONF = S.NUMERONF "
                "WHERE S.CODEMPRESA = :CODEMPRESA AND S.CODPROD = :CODPROD "
                "AND S.CODFORNEC = :CODFORNEC AND S.NUMERONF = :NUMERONF"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::StrZero(pCodEmpresa, 2));
    qry.ParamByName(u"CODPROD"_s).AsString(funcoes::StrZero(pCodProd, 6));
    qry.ParamByName(u"CODFORNEC"_s).AsString(funcoes::StrZero(pCodFornec, 6));
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroNf);
    qry.Open();
    double valor = 0.0;
    if (!qry.Eof() && !qry.FieldByName(u"VALOR"_s).IsNull()) {
        const double qtde = qry.FieldByName(u"QTDE"_s).AsFloat();
        // a division by no quantity gives no value rather than a failure
        valor = qtde > 0 ? qry.FieldByName(u"VALOR"_s).AsFloat() / qtde : 0.0;
    }
    qry.Close();
    return valor;
}

void GravaLogErroEstoque(const QString &pTexto)
{
    const QDateTime agora = QDateTime::currentDateTime();
    const QString caminho =
        QDir(PastaAplicacao::Caminho())
            .filePath(u"ERRO_EST_"_s + agora.toString(u"yyyy_MM_dd"_s) + u".TXT"_s);
    QFile arquivo(caminho);
    const bool novo = !arquivo.exists();
    if (!arquivo.open(QIODevice::Append | QIODevice::Text))
        throw EBase(u"Não foi possível gravar o arquivo "_s + caminho + u": "_s
                    + arquivo.errorString());
    QString texto;
    if (novo)
        texto += u"Log iniciado às "_s + agora.toString(u"hh:mm"_s) + u"\n\n"_s;
    texto += agora.toString(u"hh:mm"_s) + u"\n"_s + pTexto + u"\n\n"_s;
    arquivo.write(texto.toUtf8());
}

void ValidaQuantidadeMovimentoEstoque(const QString &pCodEmpresa, const QString &pTipoAgente,
                                      const QString &pCodigoAgente, const QString &pCodProd,
                                      const QString &pTipoMov, const QString &pDocumento,
                                      double pQuantidade, bool pValidaSeries, TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = :PCodProd"_s);
    qry.ParamByName(u"PCodProd"_s).AsString(pCodProd);
    qry.Open();
    if (!qry.IsEmpty() && qry.Fields(0).AsString().trimmed() == u"S"_s)
        return;
    qry.SQL(u"SELECT FIRST 1 QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOAGENTE = :TA "
            "AND CODIGOAGENTE = :CA AND CODPROD = :P AND TIPOMOV = :M AND DOCUMENTO = :D"_s);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"TA"_s).AsString(pTipoAgente);
    qry.ParamByName(u"CA"_s).AsString(pCodigoAgente);
    qry.ParamByName(u"P"_s).AsString(pCodProd);
    qry.ParamByName(u"M"_s).AsString(pTipoMov);
    qry.ParamByName(u"D"_s).AsString(pDocumento);
    qry.Open();
    const double movimento = qry.IsEmpty() ? 0 : qry.Fields(0).AsFloat();
    const auto numero = [](double v) { return TFormatoNumero::FormatFloat(u"#,##0.00"_s, v); };
    const QString cabecalho = u"Erro gravando movimentação do produto "_s + pCodProd
                              + u" do documento "_s + pDocumento + u" do tipo "_s + pTipoMov
                              + u"\n"_s + u"da filial "_s + pCodEmpresa + u", agente "_s
                              + pTipoAgente + u" "_s + pCodigoAgente + u"\n"_s;
    const QString inicio = u"A quantidade gravada no movimento de estoque do produto "_s + pCodProd
                           + u"\r"_s + u"do documento "_s + pDocumento + u" na filial "_s
                           + pCodEmpresa;
    if (!pValidaSeries) {
        if (pQuantidade == movimento)
            return;
        const QString valores =
            u"esperado: "_s + numero(pQuantidade) + u"  encontrado: "_s + numero(movimento);
        GravaLogErroEstoque(cabecalho + valores);
        throw EBase(inicio + u" não confere com a quantidade esperada."_s + u"\r"_s + valores);
    }
    qry.SQL(u"SELECT COUNT(NUMSERIE) FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P AND "
            "TIPOMOV = :M AND DOCUMENTO = :D"_s);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"P"_s).AsString(pCodProd);
    qry.ParamByName(u"M"_s).AsString(pTipoMov);
    qry.ParamByName(u"D"_s).AsString(pDocumento);
    qry.Open();
    const double series = qry.Fields(0).AsInteger();
    if (pQuantidade == movimento && pQuantidade == series)
        return;
    const QString valores = u"esperado: "_s + numero(pQuantidade) + u"  mov. estoque: "_s
                            + numero(movimento) + u"  séries: "_s + numero(series);
    GravaLogErroEstoque(cabecalho + valores);
    throw EBase(inicio + u" não confere com a quantidade esperada,"_s + u"\r"_s
                + u"ou com os números de série gravados."_s + u"\r"_s + valores);
}

} // namespace UFuncoesEntrega
