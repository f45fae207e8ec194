#pragma once
// The one query behind the product search list: columns from the stored search configuration,
// joins from the columns, conditions from the search mode, the text typed, the window's filters
// and the company's parameters. Every value is bound; only names checked against the catalogue
// and constant fragments become SQL text.
#include "core/data/TCondicao.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TFbConexao;

namespace PesqProd {

/// Search modes of "Procurar por", in the order of the options.
enum TModoPesquisa {
    mpNome,
    mpReferencia,
    mpRefFabricante,
    mpContendo,
    mpRefFornecedor,
    mpDescricao2,
    mpDescricao3,
    mpContendoTodas,
    mpNcm,
};

/// " Produtos com estoque ": "Todos", "Apenas positivo", "Apenas negativo", "Negativo e zerado",
/// "Exceto zerados".
enum TFiltroEstoque { feTodos, fePositivo, feNegativo, feNegativoZerado, feExcetoZerados };

/// " Produtos ativos" and " Produtos bloqueados": "Sim", "Não", "Ambos".
enum TOpcaoSimNao { osSim, osNao, osAmbos };

struct TEntradaPesquisa
{
    // Configuration (CONFPESQUISA) and catalogue
    QString Campos; // as stored
    int Decimais = 0;
    bool SomenteFilialAtiva = false;
    QStringList ColunasProduto; // PRODUTO's columns in catalogue order

    // Session and parameters
    QString CodEmpresa;
    QDate DataMov;
    bool PrecoPorFilial = false;           // PARAFAT.PRECOPORFILIAL "S"
    int LocalizaProdutoPorEmpresa = 0;     // PARACAD
    int ContEstoqueLocal = 0;              // PARATLM
    int EstoqueTotalFiliais = 0;           // PARAPESQ
    int ExibeProdBloqDesativado = 0;       // PARAPESQ
    bool MostrarProdBloqueadoPdv = false;  // PARAPDV.MOSTRARPRODBLOQUEADO "S"
    bool ConsiderarCSOSNPerfil = false;    // tax profile setting
    int CodEmpresaProd = 0;                // 1 branch code, 3 its second character, else none
    bool ContendoTambemDescricao2 = false; // installation setting, off by default

    // The window
    int Modo = mpNome;
    QString Texto;
    bool SomenteCodBarra = false;
    QString CodProdResolvido; // barcode-only mode: the product resolved before the search
    int Ordem = 0;
    int FiltroEstoque = feTodos;
    bool MostrarProdutosDesativados = false;
    bool RadiosVisiveis = false; // " Produtos ativos" and " Produtos bloqueados" shown
    int Ativos = osAmbos;
    int Bloqueados = osAmbos;
    bool ValidaProdutoAcabado = false;
    bool ValidaUsoConsumoeBloqueado = false;
    bool ExcluiServicoNaConsulta = false;
    bool ValidaProdBloqueadoSomentePDV = false;
    QString CodAplicacao; // empty or "000000": no application filter
    bool Similar = false;
    QStringList Similares;
};

/// PRODUTO's column names in catalogue order, trimmed.
QStringList ColunasProduto(TFbConexao &pConexao);

/// The complete statement with its values.
TCondicao MontaConsulta(const TEntradaPesquisa &pEntrada);

/// The stock filter on COMPPROD.ESTOQUE rounded to the configured decimals; empty for "Todos".
QString FiltroEstoque(int pFiltro, int pDecimais);
/// The active and blocked filter; empty when none applies.
QString FiltroAtivoBloqueado(const TEntradaPesquisa &pEntrada);
/// " ORDER BY ..." of an "Ordernar por" option (the eighth is free field 1).
QString OrdenaPesquisa(int pOrdem);
/// The text bound for the search mode.
QString ValorPesquisa(int pModo, const QString &pTexto);

} // namespace PesqProd
