#include "core/funcoes/funcoes.ImpressoraTexto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.FormatoNumero.h"
#include "core/util/Util.GlobalVAR.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

/// The model named; any other text leaves the engine's model as it was.
void defineModelo(TMotorImpressaoTexto &pImpressora, const QString &pNome)
{
    static const QStringList modelos = {
        u"pfPadraoIBM"_s,    u"pfDeskjet500"_s, u"pfDeskjet600"_s,    u"pfRima"_s,
        u"pfEpson9pinos"_s,  u"pfEmiliaPS"_s,   u"pfEpsonStylusC2"_s, u"pfCanonBJC4000"_s,
        u"pfEpson24pinos"_s, u"pfBematech"_s};
    const qsizetype indice = modelos.indexOf(pNome);
    if (indice >= 0)
        pImpressora.PrinterName = static_cast<TPrinterName>(indice);
}

/// Lines, port and the two variables; the cap of 64 lines outside Windows mode.
void defineLinhas(TMotorImpressaoTexto &pImpressora, const TConfigImpressao &pConfig)
{
    pImpressora.QtLines = pConfig.tamanho - pConfig.cabecalho - pConfig.rodape;
    pImpressora.LinesHeader = pConfig.cabecalho;
    pImpressora.LinesFooter = pConfig.rodape;
    pImpressora.PrinterPort = pConfig.porta;
    LinhasCabecalho = pConfig.cabecalho;
    LinhasRodape = pConfig.rodape;
}

void limitaLinhas(TMotorImpressaoTexto &pImpressora)
{
    if (!pImpressora.Windows.PrintForWindows && pImpressora.QtLines > 64)
        pImpressora.QtLines = 64;
}

/// Starts the job (a job in preview counts as started); the alert when it did not.
bool abreTrabalho(TMotorImpressaoTexto &pImpressora, TFbConexao &pConexao)
{
    if (pImpressora.IniciaImpr(pConexao) || pImpressora.Preview)
        return true;
    TMessageUtil::Alerta(u"Não conseguiu acessar a impressora!"_s);
    return false;
}

void estiloInicial(TMotorImpressaoTexto &pImpressora, const TConfigImpressao &pConfig)
{
    AplicaEstiloImpressao(pImpressora);
    const auto envia = [&pImpressora](TEstiloImpressao pEstilo) {
        pImpressora.ImprComo(pImpressora.Sequencia(pEstilo));
    };
    if (pConfig.compressao == u"pCompr20"_s)
        envia(TEstiloImpressao::pCompr20);
    else if (pConfig.compressao == u"pCompr175"_s)
        envia(TEstiloImpressao::pCompr175);
    else if (pConfig.compressao == u"pElite12"_s)
        envia(TEstiloImpressao::pElite12);
    if (pConfig.negrito)
        envia(TEstiloImpressao::pNegrito);
    if (pConfig.expandido)
        envia(TEstiloImpressao::pExpandido);
    if (pConfig.oitoLinhas)
        envia(TEstiloImpressao::p8Linhas);
}

/// The engine remembers the key of the row found; without a row, the default place.
void defineChave(TMotorImpressaoTexto &pImpressora, TQueryBdeDbExpress &pRelatorP, bool pAchou,
                 const QString &pSistema, const QString &pOpcao)
{
    if (!pAchou) {
        pImpressora.Sistema = pSistema;
        pImpressora.OpcaoMenu = pOpcao;
        pImpressora.ConfigLocal = ConfigLocalPadrao;
        return;
    }
    pImpressora.Sistema = pRelatorP.ParamByName(u"Sistema"_s).AsVariant().toString();
    pImpressora.OpcaoMenu = pRelatorP.ParamByName(u"OpcaoMenu"_s).AsVariant().toString();
    pImpressora.ConfigLocal = pRelatorP.ParamByName(u"ConfigLocal"_s).AsVariant().toString();
}

bool configuraAvulsa(TMotorImpressaoTexto &pImpressora, TQueryBdeDbExpress &pRelatorP,
                     const QString &pSistema, const QString &pOpcao)
{
    auto &avulsa = ConfigImpressaoAvulsa;
    TConfigImpressao config;
    config.tamanho = TFormatoNumero::StrToInt(avulsa[0]);
    config.cabecalho = TFormatoNumero::StrToInt(avulsa[1]);
    config.rodape = TFormatoNumero::StrToInt(avulsa[2]);
    config.porta = avulsa[3];
    config.compressao = avulsa[4];
    config.negrito = avulsa[5] == u"True"_s;
    config.expandido = avulsa[6] == u"True"_s;
    config.oitoLinhas = avulsa[7] == u"True"_s;
    defineLinhas(pImpressora, config);
    defineModelo(pImpressora, avulsa[8]);
    pImpressora.Windows.PrintForWindows = avulsa[9] == u"True"_s;
    pImpressora.Paisagem = avulsa[10] == u"True"_s;
    limitaLinhas(pImpressora);
    if (!abreTrabalho(pImpressora, pRelatorP.Conexao()))
        return false; // the one-shot setting waits for the next report
    estiloInicial(pImpressora, config);
    for (int i = 0; i <= 8; ++i)
        avulsa[std::size_t(i)].clear();
    defineChave(pImpressora, pRelatorP, AbreConfigLocalOuPadrao(pRelatorP, pSistema, pOpcao),
                pSistema, pOpcao);
    return true;
}

bool configuraGravada(TMotorImpressaoTexto &pImpressora, TQueryBdeDbExpress &pRelatorP,
                      TQueryBdeDbExpress &pPadrao, const QString &pSistema, const QString &pOpcao)
{
    const bool achou = AbreConfigLocalOuPadrao(pRelatorP, pSistema, pOpcao);
    pImpressora.Sistema = pSistema;
    pImpressora.OpcaoMenu = pRelatorP.ParamByName(u"OpcaoMenu"_s).AsVariant().toString();
    pImpressora.ConfigLocal = pRelatorP.ParamByName(u"ConfigLocal"_s).AsVariant().toString();
    if (achou) {
        const TConfigImpressao config = LeConfigImpressao(pRelatorP);
        const auto ligado = [&pRelatorP](const QString &pCampo) {
            const QString valor = pRelatorP.FieldByName(pCampo).AsString();
            return valor == u"S"_s || valor == u"V"_s;
        };
        defineLinhas(pImpressora, config);
        pImpressora.Windows.PrintForWindows = ligado(u"ESTILOWINDOWS"_s);
        TMotorImpressaoTexto::EstiloWindowsAtivo = pImpressora.Windows.PrintForWindows;
        pImpressora.Paisagem = ligado(u"PAISAGEM"_s);
        limitaLinhas(pImpressora);
        defineModelo(pImpressora, config.impressora);
        pImpressora.TamFonteWin = pRelatorP.FieldByName(u"TAMFONTEWIN"_s).AsInteger();
        pImpressora.Zoom = pRelatorP.FieldByName(u"ZOOM"_s).AsInteger();
        pImpressora.NomeFonte = pRelatorP.FieldByName(u"NOMEFONTE"_s).AsString();
        pImpressora.EstiloFonte =
            TextoParaEstiloFonte(pRelatorP.FieldByName(u"ESTILOFONTE"_s).AsString());
        if (!abreTrabalho(pImpressora, pRelatorP.Conexao()))
            return false;
        estiloInicial(pImpressora, config);
        return true;
    }
    // The default layout: the row of the module and report, else the first one.
    LocalizaPadrao(pPadrao, pOpcao);
    const TConfigImpressao config = LeConfigImpressao(pPadrao);
    defineLinhas(pImpressora, config);
    pImpressora.Windows.PrintForWindows = ConfigImpressaoAvulsa[9] == u"True"_s;
    limitaLinhas(pImpressora);
    defineModelo(pImpressora, config.impressora);
    if (!abreTrabalho(pImpressora, pRelatorP.Conexao()))
        return false;
    estiloInicial(pImpressora, config);
    return true;
}

} // namespace

TConfigImpressao LeConfigImpressao(const TQueryBdeDbExpress &pDados)
{
    TConfigImpressao config;
    if (!pDados.Active() || pDados.IsEmpty() || pDados.Eof())
        return config;
    const auto texto = [&pDados](const QString &pCampo) {
        return pDados.FieldByName(pCampo).AsString();
    };
    config.tamanho = pDados.FieldByName(u"TAMANHOFORM"_s).AsInteger();
    config.cabecalho = pDados.FieldByName(u"LINHASCABECALHO"_s).AsInteger();
    config.rodape = pDados.FieldByName(u"LINHASRODAPE"_s).AsInteger();
    config.porta = texto(u"PORTA"_s);
    config.impressora = texto(u"IMPRESSORA"_s);
    config.compressao = texto(u"COMPRESSAO"_s);
    config.negrito = texto(u"NEGRITO"_s) == u"V"_s;
    config.expandido = texto(u"EXPANDIDO"_s) == u"V"_s;
    config.oitoLinhas = texto(u"XL_P"_s) == u"V"_s;
    return config;
}

bool AbreConfigLocalOuPadrao(TQueryBdeDbExpress &pRelatorP, const QString &pSistema,
                             const QString &pOpcaoMenu)
{
    AbreConfigRelatorP(pRelatorP, pSistema, pOpcaoMenu, NomeComputador());
    if (!pRelatorP.IsEmpty())
        return true;
    AbreConfigRelatorP(pRelatorP, pSistema, pOpcaoMenu, ConfigLocalPadrao);
    return !pRelatorP.IsEmpty();
}

void LocalizaPadrao(TQueryBdeDbExpress &pPadrao, const QString &pOpcaoMenu)
{
    if (!pPadrao.Active() || pPadrao.IsEmpty())
        return;
    const int modulo = static_cast<int>(Util::GlobalVAR::ModuloSistemaAtual());
    pPadrao.First();
    while (!pPadrao.Eof()
           && !(pPadrao.FieldByName(u"SISTEMA"_s).AsInteger() == modulo
                && pPadrao.FieldByName(u"OPCAOMENU"_s).AsString() == pOpcaoMenu))
        pPadrao.Next();
    if (pPadrao.Eof())
        pPadrao.First();
}

QString NomeConfigImpressora(TFbConexao &pConexao, const QString &pOpcaoMenu)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"Select ConfigImpressoraPorFilial From ParaCad"_s);
    qry.Open();
    if (!qry.IsEmpty() && qry.Fields(0).AsString() == u"S"_s)
        return CodEmpresaAtual + pOpcaoMenu;
    return pOpcaoMenu;
}

void AplicaEstiloImpressao(TMotorImpressaoTexto &pImpressora)
{
    for (const TEstiloImpressao estilo :
         {TEstiloImpressao::pFimCompr175, TEstiloImpressao::pFimCompr20,
          TEstiloImpressao::pFimElite12, TEstiloImpressao::pFimNegrito,
          TEstiloImpressao::pFimExpandido, TEstiloImpressao::p6Linhas})
        pImpressora.ImprComo(pImpressora.Sequencia(estilo));
}

void PulaLinhas(TMotorImpressaoTexto &pImpressora, int pQuantidade)
{
    for (int i = 0; i < pQuantidade; ++i)
        pImpressora.ImprString(QString(), QString(), true, 0);
}

bool UsaPreviewFastReport(TFbConexao &pConexao)
{
    if (!VerificaCampoExiste(pConexao, u"PARAFAT"_s, u"USARPREVIEWFASTREPORT"_s))
        return false;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"Select ParaFat.UsarPreviewFastReport From ParaFat"_s);
    qry.Open();
    return !qry.IsEmpty() && qry.Fields(0).AsString() == u"S"_s;
}

void AbreConfigRelatorP(TQueryBdeDbExpress &pRelatorP, const QString &pSistema,
                        const QString &pOpcaoMenu, const QString &pConfigLocal)
{
    pRelatorP.Close();
    pRelatorP.ParamByName(u"Sistema"_s).AsString(pSistema);
    pRelatorP.ParamByName(u"OpcaoMenu"_s)
        .AsString(NomeConfigImpressora(pRelatorP.Conexao(), pOpcaoMenu));
    pRelatorP.ParamByName(u"ConfigLocal"_s).AsString(pConfigLocal);
    pRelatorP.Open();
}

bool ConfiguraImpressoraTexto(TMotorImpressaoTexto &pImpressora, const QString &pOpcaoMenu,
                              TQueryBdeDbExpress &pRelatorP, TQueryBdeDbExpress &pPadrao,
                              int pQuantidade, const QString &pNomeRelatorio)
{
    // The long markup analysis prints without the report preview.
    pImpressora.UtilizarFastReport = !(pNomeRelatorio == u"MARKUPANA"_s && pQuantidade >= 20001)
                                     && UsaPreviewFastReport(pRelatorP.Conexao());
    pImpressora.Pages = PaginasImpressao;
    pImpressora.AllPages = TodasPaginas;
    pImpressora.NameFilePage = ArquivoPaginas;
    pImpressora.PrintFileSaved = ImprimeArquivoSalvo;
    const QString opcao = pOpcaoMenu.left(8);
    const QString sistema = Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual());
    if (!ConfigImpressaoAvulsa[0].isEmpty())
        return configuraAvulsa(pImpressora, pRelatorP, sistema, opcao);
    return configuraGravada(pImpressora, pRelatorP, pPadrao, sistema, opcao);
}

QString SqlConfigRelatorP()
{
    return u"Select * From RelatorP Where Sistema = :Sistema and OpcaoMenu = :OpcaoMenu "
           "and ConfigLocal = :ConfigLocal"_s;
}

bool ConfiguraImpressoraTexto(TMotorImpressaoTexto &pImpressora, TFbConexao &pConexao,
                              const QString &pOpcaoMenu)
{
    TQueryBdeDbExpress relatorP(pConexao);
    relatorP.SQL(SqlConfigRelatorP());
    TQueryBdeDbExpress padrao(pConexao);
    padrao.SQL(u"Select * From RlPadrao"_s);
    padrao.Open();
    return ConfiguraImpressoraTexto(pImpressora, pOpcaoMenu, relatorP, padrao, 0, {});
}

} // namespace funcoes
