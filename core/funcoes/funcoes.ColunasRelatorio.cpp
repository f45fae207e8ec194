#include "core/funcoes/funcoes.ColunasRelatorio.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"
#include "platform/ui/TStringGrid.h"

#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

struct TLinhaVarCorel
{
    int ordPad = 0;
    QString tabela;
    QString campo;
    QString nomeForm;
    QString descricao;
    QVariant ordem;
    QString padrao;
    QString selecionado;
    int tamanho = 0;
    QString mascara;
    QString calculado;
    QString formula;
    QString totalCol;
};

/// The rows of the query, opened again, in table order.
std::vector<TLinhaVarCorel> leLinhas(TQueryBdeDbExpress &pVarCorel)
{
    pVarCorel.Open();
    std::vector<TLinhaVarCorel> linhas;
    for (pVarCorel.First(); !pVarCorel.Eof(); pVarCorel.Next()) {
        const auto texto = [&pVarCorel](const char16_t *pCampo) {
            return pVarCorel.FieldByName(QString::fromUtf16(pCampo)).AsString();
        };
        TLinhaVarCorel linha;
        linha.ordPad = pVarCorel.FieldByName(u"ORDPAD"_s).AsInteger();
        linha.tabela = texto(u"TABELA");
        linha.campo = texto(u"CAMPO");
        linha.nomeForm = texto(u"NOMEFORM");
        linha.descricao = texto(u"DESCRICAO");
        linha.ordem = pVarCorel.FieldByName(u"ORDEM"_s).AsVariant();
        linha.padrao = texto(u"PADRAO");
        linha.selecionado = texto(u"SELECIONADO");
        linha.tamanho = pVarCorel.FieldByName(u"TAMANHO"_s).AsInteger();
        linha.mascara = texto(u"MASCARA");
        linha.calculado = texto(u"CALCULADO");
        linha.formula = texto(u"FORMULA");
        linha.totalCol = texto(u"TOTALCOL");
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

/// The order of the index VARCORE2 (NOMEFORM, ORDEM; no ORDEM first).
void ordenaPorVarcore2(std::vector<TLinhaVarCorel> &pLinhas)
{
    std::stable_sort(pLinhas.begin(), pLinhas.end(), [](const auto &a, const auto &b) {
        if (a.nomeForm != b.nomeForm)
            return a.nomeForm < b.nomeForm;
        if (a.ordem.isNull() != b.ordem.isNull())
            return a.ordem.isNull();
        return a.ordem.toInt() < b.ordem.toInt();
    });
}

int inteiroOuZero(const QString &pTexto)
{
    int valor = 0;
    return TFormatoNumero::TryStrToInt(pTexto, valor) ? valor : 0;
}

/// The cell's number (every "." dropped) formatted with the mask.
QString formataCelula(const QString &pCelula, const QString &pMascara)
{
    const double valor = TFormatoNumero::StrToFloat(QString(pCelula).remove(u'.'));
    return TFormatoNumero::FormatFloat(pMascara, valor);
}

/// Runs one statement on the query's connection in a transaction of its own; a failure is
/// rolled back and logged, and the caller goes on, as the screens expect.
void executaSemAviso(TFbConexao &pConexao, const QStringList &pSql,
                     const std::function<void(TQueryBdeDbExpress &)> &pParametros = {})
{
    try {
        TEscopoTransacao transacao(pConexao);
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL() = pSql;
        if (pParametros)
            pParametros(qry);
        qry.ExecSql();
        transacao.Confirma();
    } catch (const EBase &e) {
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
    }
}

} // namespace

bool CarregaColunasRelatorio(TStringGrid &pGridRelatorio, TStringGrid &pGridTotais,
                             TStringGrid &pGridConfig, bool pSoSelecionadas,
                             TQueryBdeDbExpress &pVarCorel)
{
    pGridRelatorio.setColCount(1);
    std::vector<TLinhaVarCorel> linhas = leLinhas(pVarCorel);
    ordenaPorVarcore2(linhas);
    bool resultado = false;
    for (const TLinhaVarCorel &linha : linhas) {
        const bool tomada = pSoSelecionadas ? linha.selecionado == u"S"_s : linha.padrao == u"S"_s;
        if (!tomada)
            continue;
        const int k = pGridRelatorio.ColCount() - 1;
        const int r = pGridConfig.RowCount() - 1;
        pGridRelatorio.setCells(k, 0, linha.descricao);
        const QStringList celulas = {linha.tabela,
                                     linha.campo,
                                     QString::number(k),
                                     QString::number(8 * linha.tamanho),
                                     linha.calculado,
                                     linha.formula,
                                     linha.totalCol,
                                     u"0"_s,
                                     linha.mascara,
                                     linha.descricao,
                                     QString::number(linha.tamanho)};
        for (int c = 0; c < celulas.size(); ++c)
            pGridConfig.setCells(c, r, celulas.at(c));
        pGridConfig.setRowCount(pGridConfig.RowCount() + 1);
        pGridRelatorio.setColCount(pGridRelatorio.ColCount() + 1);
        resultado = true;
    }
    pGridRelatorio.setColCount(pGridRelatorio.ColCount() - 1);
    pGridConfig.setRowCount(pGridConfig.RowCount() - 1);
    pGridTotais.setColCount(pGridRelatorio.ColCount());
    for (int i = 0; i < pGridConfig.RowCount() && i < pGridRelatorio.ColCount(); ++i) {
        const int largura = inteiroOuZero(pGridConfig.Cells(3, i));
        pGridRelatorio.setColWidths(i, largura);
        pGridTotais.setColWidths(i, largura);
        pGridTotais.setCells(i, 0, u"0"_s);
    }
    return resultado;
}

void FormataGridRelatorio(TStringGrid &pGridRelatorio, TStringGrid &pGridTotais,
                          TStringGrid &pGridConfig)
{
    pGridRelatorio.setRowCount(pGridRelatorio.RowCount() - 1);
    if (pGridRelatorio.RowCount() > 1)
        pGridRelatorio.setFixedRows(1);
    for (int linha = 0; linha < pGridTotais.RowCount(); ++linha)
        for (int coluna = 0; coluna < pGridTotais.ColCount(); ++coluna)
            if (pGridTotais.Cells(coluna, linha) == u"0"_s)
                pGridTotais.setCells(coluna, linha, QString());
    for (int c = 0; c < pGridConfig.RowCount(); ++c) {
        const QString mascara = pGridConfig.Cells(8, c);
        if (mascara.isEmpty())
            continue;
        for (int linha = 1; linha < pGridRelatorio.RowCount(); ++linha) {
            QString celula = pGridRelatorio.Cells(c, linha);
            if (celula.isEmpty())
                celula = u"0"_s;
            pGridRelatorio.setCells(c, linha, formataCelula(celula, mascara));
        }
        const QString total = pGridTotais.Cells(c, 0);
        if (!total.isEmpty())
            pGridTotais.setCells(c, 0, formataCelula(total, mascara));
    }
}

void RestauraOrdemPadraoColunas(TQueryBdeDbExpress &pVarCorel)
{
    executaSemAviso(pVarCorel.Conexao(), {u"update VARCOREL"_s, u"set Ordem = OrdPad"_s});
    const std::vector<TLinhaVarCorel> linhas = leLinhas(pVarCorel);
    // Only 100 entries exist: further rows are not remembered.
    const std::size_t quantidade = std::min(linhas.size(), OrdemColunas.size());
    for (std::size_t i = 0; i < quantidade; ++i)
        OrdemColunas[i] = {linhas[i].tabela, linhas[i].campo, linhas[i].ordPad};
}

void GravaOrdemColunasRelatorio(TQueryBdeDbExpress &pVarCorel)
{
    TFbConexao &conexao = pVarCorel.Conexao();
    executaSemAviso(conexao,
                    {u"UPDATE VARCOREL"_s, u"SET ORDEM       = \"999\", SELECIONADO = \"N\""_s,
                     u"WHERE (NOMEFORM = :PNOMEFORM)"_s},
                    [](TQueryBdeDbExpress &pQry) {
                        pQry.ParamByName(u"PNOMEFORM"_s).AsString(FormColunas.toUpper());
                    });
    const std::vector<TLinhaVarCorel> linhas = leLinhas(pVarCorel);
    for (const RegVarCorel &entrada : OrdemColunas) {
        if (entrada.MNomeTabela.size() < 2 || entrada.MNomeCampo.size() < 2)
            break;
        const auto linha = std::find_if(linhas.cbegin(), linhas.cend(), [&entrada](const auto &l) {
            return l.tabela == entrada.MNomeTabela && l.campo == entrada.MNomeCampo
                   && l.nomeForm == FormColunas;
        });
        if (linha == linhas.cend())
            continue;
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"UPDATE VARCOREL SET ORDEM = :ORDEM WHERE ORDPAD = :ORDPAD AND TABELA = :TABELA "
                "AND CAMPO = :CAMPO AND NOMEFORM = :NOMEFORM"_s);
        qry.ParamByName(u"ORDEM"_s).AsInteger(entrada.MOrdPad);
        qry.ParamByName(u"ORDPAD"_s).AsInteger(linha->ordPad);
        qry.ParamByName(u"TABELA"_s).AsString(linha->tabela);
        qry.ParamByName(u"CAMPO"_s).AsString(linha->campo);
        qry.ParamByName(u"NOMEFORM"_s).AsString(linha->nomeForm);
        qry.ExecSql();
    }
    OrdemColunas.fill(RegVarCorel{QString(), QString(), 999});
}

} // namespace funcoes
