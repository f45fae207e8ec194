#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace UAtualizaBaseDados {
QString &DataMovimento()
{
    static QString data;
    return data;
}
} // namespace UAtualizaBaseDados

TAtualizaBaseDados::TAtualizaBaseDados(TFbConexao &PConexao, TCallBack pCallBack,
                                       TCallBackErro pCallBackErro, bool pSysIntegracao)
    : TUtilsAtualizaBD(
        PConexao, std::move(pCallBack),
        // Counted, so that a step's frame knows whether its failure was already reported.
        [this, erro = std::move(pCallBackErro)](const QString &pFuncao, const QString &pErro) {
            ++m_errosRelatados;
            if (erro)
                erro(pFuncao, pErro);
        },
        pSysIntegracao)
    , m_passos(PassosPadrao())
{}

TAtualizaBaseDados::~TAtualizaBaseDados() = default;

void AtualizaBaseDados(TFbConexao &PConexao, bool pSysIntegracao, TCallBack pCallBack,
                       TCallBackErro pCallBackErro)
{
    // The program keeps one shared connection: there are no other components to close first.
    TAtualizaBaseDados atualizacao(PConexao, std::move(pCallBack), std::move(pCallBackErro),
                                   pSysIntegracao);
    atualizacao.AtualizaScripts();
}

void TAtualizaBaseDados::AtualizaScripts()
{
    // A transaction the caller holds is the caller's to end.
    const quint64 alheia = TransacaoAberta();
    try {
        if (!FScriptBaseExecutado()) {
            TMessageUtil::Alerta(
                u"Existem atualizações anteriores para serem rodadas. Entre em contato com o suporte"_s);
            return;
        }
        if (UAtualizaBaseDados::DataMovimento().isEmpty())
            UAtualizaBaseDados::DataMovimento() = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
        qryAtualizacao = std::make_unique<TQueryBdeDbExpress>(vConexao);
        executaPassos();
        if (!MFiliaisNaoConfiguradas_RegTribut.isEmpty())
            TMessageUtil::Alerta(u"ATENÇÃO. Na tela de CADASTRO DE FILIAIS foi criada uma "
                                 u"configuração de REGIME TRIBUTÁRIO e não foi "
                                 u"\rpossível configurá-la automaticamente. É imprescindível que "
                                 u"as seguintes filiais sejam "
                                 u"configuradas:\r"_s
                                 + MFiliaisNaoConfiguradas_RegTribut.chopped(2) + u"."_s);
        EncerraTransacaoDesde(alheia, true);
    } catch (const EBase &e) {
        EncerraTransacaoDesde(alheia, false);
        RegistraErro(u"Erro na atualização do banco de dados."_s, u"Exceção: "_s + e.Message());
    }
    qryAtualizacao.reset();
}

void TAtualizaBaseDados::executaPassos()
{
    const QString modulo = Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual());
    bool triggersDesligados = false;
    try {
        for (const TPassoHistorico &passo : m_passos) {
            if (!passo.Modulo.isEmpty() && passo.Modulo != modulo)
                continue;
            if (!passo.Metodo)
                continue; // not built yet: stays pending
            if (passo.Chave.isEmpty()) {
                passo.Metodo(*this, passo.Chave, false);
                triggersDesligados = !m_triggersDesligados.empty();
            } else if (FScriptPendente(passo.Chave)) {
                passo.Metodo(*this, passo.Chave, true);
            }
        }
    } catch (...) {
        // A step that ends the run must not leave the offline integration switched off.
        if (triggersDesligados)
            pAtivaDesativaTriggersOffline(true);
        throw;
    }
}

void TAtualizaBaseDados::ExecutaPassoHistorico(const QString &pScript, bool pGravar,
                                               const QString &pContexto, TFormaErro pForma,
                                               const std::function<void()> &pAlteracoes)
{
    InformaProgresso(pScript, 0);
    // No transaction around the step: the engine applies DDL at commit, so each operation commits
    // at once and the data work after it sees the new columns. A step is written to run again
    // after a failure, and its key is recorded only when all of it succeeded.
    const int errosAntes = m_errosRelatados;
    const quint64 alheia = TransacaoAberta();
    try {
        pAlteracoes();
        EncerraTransacaoDesde(alheia, true); // what the step's own statements left open
    } catch (const std::exception &e) {
        const QString mensagem = mensagemDe(e);
        // A failed step is not recorded, so the next upgrade tries it again; and it is always
        // reported, so the failure never passes for success.
        if (pForma == TFormaErro::Mensagem)
            TMessageUtil::Informacao(u"Erro :"_s + mensagem);
        if (pForma == TFormaErro::Relatorio || m_errosRelatados == errosAntes)
            RegistraErro(pContexto, u"Exceção: "_s + mensagem);
        EncerraTransacaoDesde(alheia, false);
        InformaProgresso(QString(), 0);
        InformaProgresso(QString(), 1);
        return;
    }
    PGravaScript(pScript, pGravar);
}

void TAtualizaBaseDados::pAtivaDesativaTriggersOffline(bool pAtiva)
{
    try {
        std::vector<QString> nomes;
        if (pAtiva) {
            nomes.swap(m_triggersDesligados);
        } else {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(
                u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, "
                u"0) = 0 "
                u"AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0 AND (TRIM(RDB$TRIGGER_NAME) LIKE "
                u"'%INC' "
                u"OR TRIM(RDB$TRIGGER_NAME) LIKE '%ALT' OR TRIM(RDB$TRIGGER_NAME) LIKE '%EXC')"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                nomes.push_back(qry.Fields(0).AsString());
        }
        for (const QString &nome : nomes) {
            executaNaTransacao(u"ALTER TRIGGER "_s + identificadorSql(nome)
                               + (pAtiva ? u" ACTIVE"_s : u" INACTIVE"_s));
            if (!pAtiva)
                m_triggersDesligados.push_back(nome);
        }
    } catch (const std::exception &e) {
        RegistraErro(u"pAtivaDesativaTriggersOffline"_s,
                     u"Erro ao ativar/desativar triggers o Offline: "_s + mensagemDe(e));
    }
}

std::vector<TAtualizaBaseDados::TPassoHistorico> TAtualizaBaseDados::PassosPadrao()
{
    const auto desligaTriggers = [](TAtualizaBaseDados &a, const QString &, bool) {
        a.pAtivaDesativaTriggersOffline(false);
    };
    const auto ligaTriggers = [](TAtualizaBaseDados &a, const QString &, bool) {
        a.pAtivaDesativaTriggersOffline(true);
    };
    // Keys with no method yet are steps still to be built: they run nothing and stay pending.
    // "ATUALIZANDO GERACAO ARQUIVO MORTO 1.0" and "ATUALIZANDO TARE/ROI" need module codes no
    // module has, so they never run.
    return {
        {u"ATUALIZANDO ECF 9.11c"_s, &TAtualizaBaseDados::pAtualizaScriptecf911c},
        {u"ATUALIZANDO ECF 9.12c"_s, &TAtualizaBaseDados::pAtualizaScriptecf912c},
        {u"ATUALIZANDO ECF 10.03a"_s, &TAtualizaBaseDados::pAtualizaScriptecf1003a},
        {u"ATUALIZANDO ECF 10.04e"_s, &TAtualizaBaseDados::pAtualizaScriptecf1004e},
        {u"ATUALIZANDO ECF 10.06b"_s, &TAtualizaBaseDados::pAtualizaScriptecf1006b},
        {u"ATUALIZANDO ECF 10.07a"_s, &TAtualizaBaseDados::pAtualizaScriptecf1007a},
        {u"ATUALIZANDO ECF 10.08a"_s, &TAtualizaBaseDados::pAtualizaScriptecf1008a},
        {u"ATUALIZANDO ECF 10.10b"_s, &TAtualizaBaseDados::pAtualizaScriptecf1010b},
        {u"ATUALIZANDO ECF 11.02a"_s, &TAtualizaBaseDados::pAtualizaScriptecf1102a},
        {u"ATUALIZANDO ECF 11.04a"_s, &TAtualizaBaseDados::pAtualizaScriptecf1104a},
        {u"ATUALIZANDO ECF 11.05a"_s, &TAtualizaBaseDados::pAtualizaScriptecf1105a},
        {u"ATUALIZANDO ECF 11.06"_s, &TAtualizaBaseDados::pAtualizaScriptecf1106},
        {u"ATUALIZANDO ECF 11.07"_s, &TAtualizaBaseDados::pAtualizaScriptecf1107},
        {u"ATUALIZANDO ECF 11.08"_s, &TAtualizaBaseDados::pAtualizaScriptecf1108},
        {u"ATUALIZANDO ECF 11.09"_s, &TAtualizaBaseDados::pAtualizaScriptecf1109},
        {u"ATUALIZANDO ECF 11.10"_s, &TAtualizaBaseDados::pAtualizaScriptecf1110},
        {u"ATUALIZANDO ECF 11.11"_s, &TAtualizaBaseDados::pAtualizaScriptecf1111},
        {u"ATUALIZANDO ECF 11.12"_s, &TAtualizaBaseDados::pAtualizaScriptecf1112},
        {u"ATUALIZANDO ECF 12.03"_s, &TAtualizaBaseDados::pAtualizaScriptecf1203},
        {u"ATUALIZANDO ECF 12.07"_s, &TAtualizaBaseDados::pAtualizaScriptecf1207},
        {u"ATUALIZANDO ECF 13.05"_s, &TAtualizaBaseDados::pAtualizaScriptecf1305},
        {u"ATUALIZANDO ECF 14.01"_s, &TAtualizaBaseDados::pAtualizaScriptecf1401},
        {u"ATUALIZANDO ECF 15.06"_s, &TAtualizaBaseDados::pAtualizaScriptecf1506},
        {u"ATUALIZANDO ECF 16.01"_s, &TAtualizaBaseDados::pAtualizaScriptecf1601},
        {u"ATUALIZANDO ECF 17.05"_s, &TAtualizaBaseDados::pAtualizaScriptecf1705},
        {u"ATUALIZANDO ECF 17.06"_s, &TAtualizaBaseDados::pAtualizaScriptecf1706},
        {u"ATUALIZANDO GERACAO MATERIAIS"_s, &TAtualizaBaseDados::pAtualizaScriptGeracaoMateriais},
        {u"ATUALIZANDO GERACAO COMPRAS"_s, &TAtualizaBaseDados::pAtualizaScriptGeracaoCompras},
        {u"ATUALIZANDO COMPRAS 9.08c"_s, &TAtualizaBaseDados::pAtualizaScriptCompras908c},
        {u"ATUALIZANDO COMPRAS 9.10a"_s, &TAtualizaBaseDados::pAtualizaScriptCompras910a},
        {u"ATUALIZANDO COMPRAS 9.12d"_s, &TAtualizaBaseDados::pAtualizaScriptCompras912d},
        {u"ATUALIZANDO COMPRAS 11.04d"_s, &TAtualizaBaseDados::pAtualizaScriptCompras1104d},
        {u"ATUALIZANDO COMPRAS 11.06a"_s, &TAtualizaBaseDados::pAtualizaScriptCompras1106a},
        {u"ATUALIZANDO COMPRAS 11.07a"_s, &TAtualizaBaseDados::pAtualizaScriptCompras1107a},
        {u"ATUALIZANDO COMPRAS 14.07"_s, &TAtualizaBaseDados::pAtualizaScriptCompras1407},
        {u"ATUALIZANDO POSTO 3.02df"_s, &TAtualizaBaseDados::pAtualizaScriptPosto302df},
        {u"ATUALIZANDO POSTO 3.02e"_s, &TAtualizaBaseDados::pAtualizaScriptPosto302e},
        {u"ATUALIZANDO POSTO 3.07e"_s, &TAtualizaBaseDados::pAtualizaScriptPosto307e},
        {u"ATUALIZANDO POSTO 11.03d"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1103d},
        {u"ATUALIZANDO POSTO 11.10e"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1110e},
        {u"ATUALIZANDO POSTO 12.01a"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1201a},
        {u"ATUALIZANDO POSTO 14.09"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1409},
        {u"ATUALIZANDO MATERIAIS"_s, &TAtualizaBaseDados::pAtualizaScriptMateriais},
        {u"ATUALIZANDO MATERIAIS 11.02A"_s,
         &TAtualizaBaseDados::pAtualizaScriptMateriais1102a},
        {u"ATUALIZANDO OS 1.0"_s, &TAtualizaBaseDados::pAtualizaScriptOS10},
        {u"ATUALIZANDO OS 12.03"_s, &TAtualizaBaseDados::pAtualizaScriptOS1203},
        {u"ATUALIZANDO CONTABILIDADE"_s, &TAtualizaBaseDados::pAtualizaScriptContabilidade},
        {u"ATUALIZANDO VORTALIM"_s, &TAtualizaBaseDados::pAtualizaScriptVortalim, u"PED"_s},
        {u"ATUALIZANDO VORTALIM 10.11a"_s, &TAtualizaBaseDados::pAtualizaScriptVortalim1011a,
         u"PED"_s},
        {u"ATUALIZANDO VORTALIM 14.07a"_s, &TAtualizaBaseDados::pAtualizaScriptVortalim1407a,
         u"PED"_s},
        {u"ATUALIZANDO GERACAO ARQUIVO MORTO 1.0"_s,
         &TAtualizaBaseDados::pAtualizaScriptGeracaoArquivoMorto10, u"EDA"_s},
        {u"ATUALIZANDO TARE/ROI"_s, &TAtualizaBaseDados::pAtualizaScriptTareRoi, u"TARE"_s},
        {u"ATUALIZANDO CALLCENTER11.04dc"_s, &TAtualizaBaseDados::pAtualizaScriptCallCenter1104dc,
         u"SCC"_s},
        {u"CRIANDO TABELAS VENDAS 2"_s, &TAtualizaBaseDados::pAtualizaScriptTabelasVendas2},
        {u"ATUALIZANDO VENDAS II 3.01cd"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0301cd},
        {u"ATUALIZANDO VENDAS II 3.03ca"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0303ca},
        {u"ATUALIZANDO VENDAS II 3.05"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0305},
        {u"ATUALIZANDO VENDAS II 3.07"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0307},
        {u"ATUALIZANDO VENDAS II 3.08"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0308},
        {u"ATUALIZANDO VENDAS II 3.09"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0309},
        {u"ATUALIZANDO VENDAS II 12.02"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII1202},
        {u"ATUALIZANDO VENDAS II 05.11"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0511},
        {u"ATUALIZANDO VENDAS II 06.07"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0607},
        {u"ATUALIZANDO VENDAS II 08.04"_s, &TAtualizaBaseDados::pAtualizaScriptVendasII0804},
        {u"ATUALIZANDO BANCO 9.07d"_s, &TAtualizaBaseDados::pAtualizaScript907d},
        {u"ATUALIZANDO BANCO 9.10a"_s, &TAtualizaBaseDados::pAtualizaScript910a},
        {u"ATUALIZANDO BANCO 9.12a"_s, &TAtualizaBaseDados::pAtualizaScript912a},
        {u"ATUALIZANDO BANCO 10.03d"_s, &TAtualizaBaseDados::pAtualizaScript1003d},
        {u"ATUALIZANDO BANCO 10.04d"_s, &TAtualizaBaseDados::pAtualizaScript1004d},
        {u"ATUALIZANDO BANCO 10.05d"_s, &TAtualizaBaseDados::pAtualizaScript1005d},
        {u"ATUALIZANDO TABELAS RELATORIOS"_s,
         &TAtualizaBaseDados::pAtualizaScriptTabelasRelatorios},
        {u"ATUALIZANDO BANCO 10.07a"_s, &TAtualizaBaseDados::pAtualizaScript1007a},
        {u"ATUALIZANDO BANCO 10.09a"_s, &TAtualizaBaseDados::pAtualizaScript1009a},
        {u"ATUALIZANDO BANCO 10.11"_s, &TAtualizaBaseDados::pAtualizaScript1011},
        {u"ATUALIZANDO BANCO 11.01a"_s, &TAtualizaBaseDados::pAtualizaScript1101a},
        {u"ATUALIZANDO BANCO 11.02a"_s, &TAtualizaBaseDados::pAtualizaScript1102a},
        {u"ATUALIZANDO BANCO 11.04a"_s, &TAtualizaBaseDados::pAtualizaScript1104a},
        {u"ATUALIZANDO BANCO 11.05a"_s, &TAtualizaBaseDados::pAtualizaScript1105a},
        {u"ATUALIZANDO BANCO 11.06a"_s, &TAtualizaBaseDados::pAtualizaScript1106a},
        {u"ATUALIZANDO BANCO 11.07a"_s, &TAtualizaBaseDados::pAtualizaScript1107a},
        {u"ATUALIZANDO BANCO 11.08a"_s, &TAtualizaBaseDados::pAtualizaScript1108a},
        {u"ATUALIZANDO BANCO 11.09A"_s, &TAtualizaBaseDados::pAtualizaScript1109A},
        {u"ATUALIZANDO BANCO 11.10"_s, &TAtualizaBaseDados::pAtualizaScript1110},
        {u"ATUALIZANDO BANCO 11.11"_s, &TAtualizaBaseDados::pAtualizaScript1111},
        {u"ATUALIZANDO BANCO 11.12"_s, &TAtualizaBaseDados::pAtualizaScript1112},
        {u"ATUALIZANDO BANCO 12.01"_s, &TAtualizaBaseDados::pAtualizaScript1201},
        {u"ATUALIZANDO BANCO 12.03"_s, &TAtualizaBaseDados::pAtualizaScript1203},
        {u"ATUALIZANDO BANCO 12.04"_s, &TAtualizaBaseDados::pAtualizaScript1204},
        {u"ATUALIZANDO BANCO 12.05"_s, &TAtualizaBaseDados::pAtualizaScript1205},
        {u"ATUALIZANDO BANCO 12.07b"_s, &TAtualizaBaseDados::pAtualizaScript1207b},
        {u"ATUALIZANDO BANCO 12.11a"_s, &TAtualizaBaseDados::pAtualizaScript1211a},
        {u"ATUALIZANDO BANCO 13.02a"_s, &TAtualizaBaseDados::pAtualizaScript1302a},
        {u"ATUALIZANDO BANCO 13.05"_s, &TAtualizaBaseDados::pAtualizaScript1305},
        {u"ATUALIZA PLACA VEICULO"_s, &TAtualizaBaseDados::pAtualizaPlacaVeiculo},
        {u"ATUALIZANDO BANCO 13.08"_s, &TAtualizaBaseDados::pAtualizaScript1308},
        {u"ATUALIZANDO BANCO 13.11"_s, &TAtualizaBaseDados::pAtualizaScript1311},
        {u"ATUALIZANDO BANCO 14.02"_s, &TAtualizaBaseDados::pAtualizaScript1402},
        {u"ATUALIZANDO BANCO 14.07"_s, &TAtualizaBaseDados::pAtualizaScript1407},
        {u"ATUALIZANDO BANCO 14.12"_s, &TAtualizaBaseDados::pAtualizaScript1412},
        {u"ATUALIZANDO DATA E SERIE DE NF-E  INUT."_s,
         &TAtualizaBaseDados::pAtualizaNFeInutilizada},
        {u"ATUALIZANDO BANCO 15.04"_s, &TAtualizaBaseDados::pAtualizaScript1504},
        {u"ATUALIZANDO BANCO 15.07"_s, &TAtualizaBaseDados::pAtualizaScript1507},
        {u"ATUALIZANDO BANCO 15.10"_s, &TAtualizaBaseDados::pAtualizaScript1510},
        {u"ATUALIZANDO BANCO 16.03"_s, &TAtualizaBaseDados::pAtualizaScript1603},
        {u"ATUALIZANDO BANCO 16.08"_s, &TAtualizaBaseDados::pAtualizaScript1608},
        {u"ATUALIZANDO BANCO 16.12"_s, &TAtualizaBaseDados::pAtualizaScript1612},
        {u"ATUALIZANDO BANCO 17.04"_s, &TAtualizaBaseDados::pAtualizaScript1704},
        {u"ATUALIZANDO BANCO 17.08"_s, &TAtualizaBaseDados::pAtualizaScript1708},
        {u"ATUALIZANDO BANCO 17.02 NOTA FISCAL"_s,
         &TAtualizaBaseDados::pAtualizaScript1702NotaFiscal},
        {u"ATUALIZANDO BANCO 17.04 NOTA FISCAL"_s,
         &TAtualizaBaseDados::pAtualizaScript1704NotaFiscal},
        {u"ATUALIZANDO BANCO 17.05"_s, &TAtualizaBaseDados::pAtualizaScript1705},
        {u"ATUALIZANDO BANCO PRJ_TELEFONIA_V0704DAV"_s,
         &TAtualizaBaseDados::pAtualizaScriptTelefoniaV0704DAV},
        {u"ATUALIZANDO BANCO 17.05 NOTA FISCAL"_s, &TAtualizaBaseDados::pAtualizaScript1705NotaFiscal},
        {u"ATUALIZANDO BANCO 17.07 NOTA FISCAL"_s, &TAtualizaBaseDados::pAtualizaScript1707NotaFiscal},
        {u"ATUALIZANDO BANCO 17.07 CELULA CORRECOES"_s, &TAtualizaBaseDados::pAtualizaScript1707CelulaCorrecoes},
        {u"ATUALIZANDO BANCO 17.08 NOTA FISCAL"_s, &TAtualizaBaseDados::pAtualizaScript1708NotaFiscal},
        {u"ATUALIZANDO BANCO 17.10 CELULA CORRECOES"_s, &TAtualizaBaseDados::pAtualizaScript1710CelulaCorrecoes},
        {u"ATUALIZANDO BANCO 17.11 CELULA CORRECOES"_s, &TAtualizaBaseDados::pAtualizaScript1711CelulaCorrecoes},
        {u"ATUALIZANDO BANCO 17.12"_s, &TAtualizaBaseDados::pAtualizaScript1712},
        {u"ATUALIZANDO BANCO 18.05"_s, &TAtualizaBaseDados::pAtualizaScript1805},
        {u"ATUALIZANDO BANCO 18.08"_s, &TAtualizaBaseDados::pAtualizaScript1808},
        {u"ATUALIZANDO BANCO 18.12"_s, &TAtualizaBaseDados::pAtualizaScript1812},
        {u"ATUALIZANDO BANCO 19.01"_s, &TAtualizaBaseDados::pAtualizaScript1901},
        {u"ATUALIZANDO BANCO 19.03"_s, &TAtualizaBaseDados::pAtualizaScript1903},
        {u"ATUALIZANDO ECF 19.04"_s, &TAtualizaBaseDados::pAtualizaScriptEcf1904},
        {u"ATUALIZANDO BANCO 19.03 - TIPO CARTEIRA"_s, &TAtualizaBaseDados::pAtualizaScript1903TipoCarteira},
        {u"ATUALIZANDO CONTRATO TELEFONIA 10POS"_s,
         &TAtualizaBaseDados::pAtualizaScriptContratoTelefonia10Pos},
        {u"ATUALIZANDO BANCO 19.04"_s, &TAtualizaBaseDados::pAtualizaScript1904},
        {u"ATUALIZANDO BANCO 19.05"_s, &TAtualizaBaseDados::pAtualizaScript1905},
        {u"ATUALIZANDO ECF 19.06"_s, &TAtualizaBaseDados::pAtualizaScriptEcf1906},
        {u"ATUALIZANDO BANCO 19.07"_s, &TAtualizaBaseDados::pAtualizaScript1907},
        {u"ATUALIZANDO BANCO 20.03"_s,
         PassoRelatado(u"Script 20.03"_s, &TAtualizaBaseDados::pAtualizaScript2003)},
        {u"ATUALIZANDO BANCO PRJ_REFACTORY_NFSAIDA"_s, &TAtualizaBaseDados::pAtualizaScriptRefactoryNFSaida},
        {u"ATUALIZANDO SAT 19.09"_s, &TAtualizaBaseDados::pAtualizaScriptSat1909},
        {u"ATUALIZANDO BANCO PRJ_REFACTORY 20.01"_s,
         PassoRelatado(u"Atualização PTOTALIZA_PEDIDOCI"_s,
                       &TAtualizaBaseDados::PCriaProcedureTotalizaPedidoCI)},
        {u"ATUALIZANDO BANCO 20.02 BASEICM NFSAIDI"_s,
         PassoRelatado(u"pAtualizaScriptBaseICM_NFSAIDI TAB: NFSAIDI"_s,
                       &TAtualizaBaseDados::pAtualizaScriptBaseICM_NFSAIDI)},
        {u"ATUALIZANDO BANCO 20.03 FUSO HORARIO"_s,
         PassoRelatado(u"pAtualizaScriptFusoHorario TAB: FUSOHORARIO"_s,
                       &TAtualizaBaseDados::pAtualizaScriptFusoHorario)},
        {u"ATUALIZANDO BANCO 20.05"_s,
         PassoRelatado(u"Script 20.05"_s, &TAtualizaBaseDados::pAtualizaScript2005)},
        {u"ATUALIZANDO BANCO 20.08"_s,
         PassoRelatado(u"Script 20.08"_s, &TAtualizaBaseDados::pAtualizaScript2008)},
        {QString(), desligaTriggers},
        {u"ATUALIZANDO BANCO NOVO DAV"_s, &TAtualizaBaseDados::pAtualizaScriptNovoDav},
        {u"ATUALIZANDO BANCO PRJ_REFACTORY_NFENT"_s,
         PassoRelatado(u"Script PRJ_Refactory_NFENTRADA"_s,
                       &TAtualizaBaseDados::pAtualizaScriptPrjRefactoryNFEnt)},
        {QString(), ligaTriggers},
        {u"ATUALIZANDO BANCO PRJ_REFACTORY 20.09"_s,
         PassoRelatado(u"Script PRJ Refactory 20.09"_s,
                       &TAtualizaBaseDados::pAtualizaScriptPrjRefactory2009)},
        {u"ATUALIZANDO BANCO 21.02"_s,
         PassoRelatado(u"Script 21.02"_s, &TAtualizaBaseDados::pAtualizaScript2102)},
        {u"ATUALIZANDO BANCO 21.03"_s,
         PassoRelatado(u"Script 21.03"_s, &TAtualizaBaseDados::pAtualizaScript2103)},
        {u"ATUALIZANDO BANCO 21.04"_s,
         PassoRelatado(u"Script 21.04"_s, &TAtualizaBaseDados::pAtualizaScript2104)},
        {u"ATUALIZANDO BANCO 21.05"_s,
         PassoRelatado(u"Script 21.05"_s, &TAtualizaBaseDados::pAtualizaScript2105)},
        {u"ATUALIZANDO BANCO 21.07"_s,
         PassoRelatado(u"Script 21.07"_s, &TAtualizaBaseDados::pAtualizaScript2107)},
        {u"ATUALIZANDO BANCO 21.08"_s,
         PassoRelatado(u"Script 21.08"_s, &TAtualizaBaseDados::pAtualizaScript2108)},
        {u"ATUALIZANDO BANCO NF SIMULTANEA 21.10"_s,
         PassoRelatado(u"Script 21.08 NF SIMULTANEA"_s,
                       &TAtualizaBaseDados::pAtualizaScriptNFSimultanea)},
        {u"ATUALIZANDO BANCO 21.09"_s,
         PassoRelatado(u"Script 21.09"_s, &TAtualizaBaseDados::pAtualizaScript2109)},
        {u"ATUALIZANDO BANCO 21.10"_s,
         PassoRelatado(u"Script 21.10"_s, &TAtualizaBaseDados::pAtualizaScript2110)},
        {u"ATUALIZANDO BANCO HOMOLOGACAO ECF 21.10"_s,
         PassoRelatado(u"Script homologacao 21.10"_s,
                       &TAtualizaBaseDados::pAtualizaScriptHomologacaoECF)},
        {u"ATUALIZANDO BANCO 22.02"_s,
         PassoRelatado(u"Script 22.02"_s, &TAtualizaBaseDados::pAtualizaScript2202)},
        {u"ATUALIZANDO BANCO 22.03"_s,
         PassoRelatado(u"Script 22.03"_s, &TAtualizaBaseDados::pAtualizaScript2203)},
        {u"ATUALIZANDO BANCO PERFIL IMPOSTO 21.12"_s,
         PassoRelatado(u"Script PERFIL DE IMPOSTO"_s,
                       &TAtualizaBaseDados::pAtualizaScriptPerfilImposto)},
        {u"ATUALIZANDO BANCO 22.04"_s,
         PassoRelatado(u"Script 22.04"_s, &TAtualizaBaseDados::pAtualizaScript2204)},
        {u"ATUALIZANDO BANCO 22.05"_s,
         PassoRelatado(u"Script 22.05"_s, &TAtualizaBaseDados::pAtualizaScript2205)},
        {u"ATUALIZANDO BANCO 22.06"_s,
         PassoRelatado(u"Script 22.06"_s, &TAtualizaBaseDados::pAtualizaScript2206)},
        {u"ATUALIZANDO BANCO PERFIL IMPOSTO 23.11"_s,
         PassoRelatado(u"Script PERFIL DE IMPOSTO"_s,
                       &TAtualizaBaseDados::pAtualizaScriptPerfilImposto)},
    };
}
