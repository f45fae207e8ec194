#include "core/funcoes/funcoes.Pesquisa.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/Util.LogArquivo.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TDBGrid.h"
#include "platform/ui/TStringGrid.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

/// Opens the configuration of the table; none when it cannot be read or has no row.
bool abreConfiguracao(TQueryBdeDbExpress &pConfiguracao, const QString &pTabela)
{
    pConfiguracao.Close();
    pConfiguracao.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
    pConfiguracao.Open();
    return !pConfiguracao.IsEmpty();
}

/// The same, a failure being no configuration (the search screens open without one).
bool abreConfiguracaoSilenciosa(TQueryBdeDbExpress &pConfiguracao, const QString &pTabela)
{
    try {
        return abreConfiguracao(pConfiguracao, pTabela);
    } catch (const EBase &e) {
        // No readable configuration: the grid stays as the screen built it, as callers expect.
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
        return false;
    }
}

void configuraDecimais(TQueryBdeDbExpress &pConfiguracao, TClientDataSet &pDados)
{
    if (!abreConfiguracaoSilenciosa(pConfiguracao, TabelaPesquisa))
        return;
    const int decimais = pConfiguracao.FieldByName(u"DECIMAIS"_s).AsInteger();
    for (int i = 0; i < pDados.FieldCount(); ++i) {
        if (pDados.FieldType(i) != QMetaType::Double)
            continue;
        const TField campo = pDados.Fields(i);
        campo.setEditMask(decimais > 0 ? u"##0."_s + QString(decimais, u'0') : QString());
        campo.setOnGetText([](const QVariant &pValor, const QString &pMascara) {
            return Pesquisa.FormataDecimalPesquisa(pValor.toDouble(), pMascara);
        });
    }
}

/// The configured names: upper case, split at "#", each trimmed (empty pieces kept).
QStringList nomesColunas(const QString &pCampos)
{
    QString campos = pCampos.toUpper();
    if (campos.trimmed().isEmpty())
        return {};
    if (!campos.endsWith(u'#'))
        campos += u'#';
    QStringList nomes = campos.split(u'#');
    nomes.removeLast(); // after the closing "#"
    for (QString &nome : nomes)
        nome = nome.trimmed();
    return nomes;
}

struct TColunaProduto
{
    QString titulo;    // empty: the name
    QString companhia; // column added after it; empty: none
    bool soPesquisa = false;
};

const QHash<QString, TColunaProduto> &colunasProdutoPesquisa()
{
    static const QHash<QString, TColunaProduto> colunas = {
        {u"CODPROD"_s, {u"PROD"_s, {}}},
        {u"ATIVO"_s, {u"AT"_s, {}}},
        {u"PRODBLOQUEADO"_s, {u"BL"_s, {}}},
        {u"CODGRUPO"_s, {{}, u"GRUPO"_s}},
        {u"CODSUBGRUPO"_s, {{}, u"SUB_GRUPO"_s}},
        {u"CODLOCAL"_s, {{}, u"LOCALIZACAO"_s}},
        {u"LOCALIZACAO"_s, {{}, u"LOCALIZACAO"_s, true}},
        {u"CODFABRIC"_s, {{}, u"FABRICANTE"_s}},
        {u"PRINCIPALFORNEC"_s, {u"CODFORNEC"_s, u"FORNECEDOR"_s}},
        {u"LUCRO"_s, {u"LUCRO %"_s, {}}},
        {u"LUCRO2"_s, {u"LUCRO2 %"_s, {}}},
        {u"LUCRO3"_s, {u"LUCRO3 %"_s, {}}},
        {u"LUCRO4"_s, {u"LUCRO4 %"_s, {}}},
    };
    return colunas;
}

void montaColunas(TDBGrid &pGrade, const QStringList &pNomes, bool pPesquisaGeral)
{
    pGrade.ClearColumns();
    const bool produto = TabelaPesquisa == u"COMBOPRODUTO"_s;
    for (const QString &nome : pNomes) {
        const auto coluna = colunasProdutoPesquisa().constFind(nome);
        if (!produto || coluna == colunasProdutoPesquisa().cend()) {
            pGrade.AddColumn(nome);
            continue;
        }
        pGrade.AddColumn(nome, coluna->titulo);
        if (!coluna->companhia.isEmpty() && (pPesquisaGeral || !coluna->soPesquisa))
            pGrade.AddColumn(coluna->companhia);
    }
}

} // namespace

void ConfiguraDecimaisPesquisa(TQueryBdeDbExpress &pConfiguracao, TClientDataSet &pDados)
{
    configuraDecimais(pConfiguracao, pDados);
}

void ConfiguraDecimaisPesquisaCliente(TQueryBdeDbExpress &pConfiguracao, TClientDataSet &pDados)
{
    configuraDecimais(pConfiguracao, pDados);
}

void ConfiguraColunasPesquisa(TQueryBdeDbExpress &pConfiguracao, TDBGrid &pGrade)
{
    if (!abreConfiguracaoSilenciosa(pConfiguracao, TabelaPesquisa))
        return;
    montaColunas(pGrade, nomesColunas(pConfiguracao.FieldByName(u"CAMPOS"_s).AsString()), true);
}

QString SqlPesquisaCliente(const QString &pTabela, const QStringList &pNomes)
{
    // Names reach the text as they stand, so each must be a plain column name.
    const QString tabela = identificadorSql(pTabela);
    if (pNomes.isEmpty())
        return u"select * from "_s + tabela;
    const bool cliente = tabela == u"CLIENTE"_s;
    QStringList colunas;
    for (const QString &nome : pNomes) {
        const QString coluna = identificadorSql(nome);
        if (!cliente)
            colunas << coluna;
        else
            colunas << (coluna == u"CIDADE"_s ? u"CIDADES."_s : u"CLIENTE."_s) + coluna;
    }
    QString sql = u"select\r\n"_s + colunas.join(u',');
    if (!cliente || !pNomes.contains(u"CODCLIENTE"_s))
        sql += u",\r\nCODCLIENTE"_s;
    sql += u"\r\n\r\nfrom "_s + tabela + u"\r\n"_s;
    if (cliente && pNomes.contains(u"CIDADE"_s))
        sql += u"\r\nleft join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\r\n"_s;
    return sql;
}

void ConfiguraColunasPesquisaCliente(TQueryBdeDbExpress &pConfiguracao, TQueryBdeDbExpress &pDados,
                                     const QString &pTabela, TDBGrid &pGrade)
{
    try {
        if (!abreConfiguracao(pConfiguracao, pTabela))
            return;
    } catch (const EBase &e) {
        TMessageUtil::Erro(u"Ocorreu um erro durante a abertura da configuração de pesquisa:\r"_s
                           + e.Message() + u"\rEntre em contato com o suporte!"_s);
        return;
    }
    const QStringList nomes = nomesColunas(pConfiguracao.FieldByName(u"CAMPOS"_s).AsString());
    const QString sql = SqlPesquisaCliente(pTabela, nomes);
    pDados.Close();
    pDados.SQL(sql);
    montaColunas(pGrade, nomes, false);
}

int LocalizaLinhaGrid(const TStringGrid &pGrade, int pColuna, int pLinhaIgnorada,
                      const QString &pTexto)
{
    if (pTexto.trimmed().isEmpty())
        return -1;
    for (int linha = 0; linha < pGrade.RowCount(); ++linha)
        if (linha != pLinhaIgnorada && pGrade.Cells(pColuna, linha) == pTexto)
            return linha;
    return -1;
}

void OrdenaGridPorColuna(TStringGrid &pGrade, int pColunaChave, int pQuantidadeColunas, short pTipo)
{
    struct TLinha
    {
        QString chave;
        QStringList celulas;
    };
    std::vector<TLinha> linhas;
    for (int linha = 1; linha < pGrade.RowCount(); ++linha) {
        TLinha item;
        for (int coluna = 0; coluna < pQuantidadeColunas; ++coluna)
            item.celulas << pGrade.Cells(coluna, linha);
        const QString celula = pGrade.Cells(pColunaChave, linha);
        if (pTipo == 1)
            item.chave = StrZero(QString(celula).remove(u'.').remove(u','), 12);
        else if (pTipo == 2)
            item.chave = celula.mid(6, 4) + celula.mid(3, 2) + celula.mid(0, 2);
        else
            item.chave = celula;
        linhas.push_back(std::move(item));
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha &a, const TLinha &b) {
        return a.chave.toLower().localeAwareCompare(b.chave.toLower()) < 0;
    });
    for (std::size_t i = 0; i < linhas.size(); ++i)
        for (int coluna = 0; coluna < pQuantidadeColunas; ++coluna)
            pGrade.setCells(coluna, int(i) + 1, linhas[i].celulas.at(coluna));
}

void DesenhaCelulaDireita(TStringGrid &pGrade, int pColuna, int pLinha, const QRect &pRetangulo,
                          int pColunaDireita)
{
    if (pColuna != pColunaDireita || pLinha == 0)
        return;
    TCanvas &canvas = pGrade.Canvas();
    canvas.FillRect(pRetangulo);
    canvas.TextoAlinhado(pRetangulo.adjusted(0, 0, -4, 0), pGrade.Cells(pColuna, pLinha).left(80),
                         Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace funcoes
