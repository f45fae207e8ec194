// Step 28.10, which runs at every upgrade, and the closing steps of the runner.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/PassosRunner.h"
#include "platform/SegredoGuardado.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
/// The national virtual authorizer's NF-e services, by service type.
const std::pair<const char16_t *, const char16_t *> g_servicosVirtual[] = {
    {u"1", u"NFeStatusServico4"},  {u"2", u"NFeAutorizacao4"},  {u"3", u"NFeRetAutorizacao4"},
    {u"4", u"NFeRecepcaoEvento4"}, {u"5", u"NFeInutilizacao4"}, {u"6", u"NFeConsultaProtocolo4"},
    {u"8", u"NFeRecepcaoEvento4"},
};
const QString g_hostVirtual = u"https://www.sefazvirtual.fazenda.gov.br"_s;

/// A value the installation sets outside the database (empty when it sets none).
QString configuracao(const char *pVariavel)
{
    return qEnvironmentVariable(pVariavel).trimmed();
}
} // namespace

void TAtualizacaoBaseDados::pAtualizaVarCoRelFRLESTPR2(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Atualiza campos da varcorel"_s, [&] {
        AtualizaVarCoRel(u"PRODUTO"_s, u"ESTOQUEDISPONIVEL"_s, u"FRLESTPR"_s, u"Est. Disponivel"_s,
                         12, u"###,##0.00"_s, true, u"MF_ESTOQUEDISPONIVEL"_s, false);
    });
}

void TAtualizacaoBaseDados::pAtualizaParaTLMMensagemWindows7(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar,
                 u"Atualiza campo EXIBIRMSGPARAWINDOWSANTIGO da tabela PARATLMe"_s, [&] {
                     ExecutaSQL(u"UPDATE PARATLM SET EXIBIRMSGPARAWINDOWSANTIGO = 0"_s,
                                u"Não foi possível atualizar o campo EXIBIRMSGPARAWINDOWSANTIGO "
                                u"da tabela PARATLM"_s,
                                true);
                 });
}

void TAtualizacaoBaseDados::rotinaTipoDocPedidoCompra()
{
    try {
        if (!VerificaExistencia(u"TIPODOCTO"_s, u"TIPODOC"_s, 10, u"OC"_s))
            ExecutaSQL(u"INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO, ULTDOCRECEBER) VALUES ('OC', "
                       u"'ORDEM COMPRA', NULL)"_s,
                       u"Falha ao tentar incluir tipo de documento na TIPODOC"_s, true);
    } catch (const std::exception &e) {
        RegistraErro(u"Falha ao tentar incluir tipo de documento na TIPODOC"_s,
                     u" Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::pAtualizaScript2810(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 28.10"_s, [&] {
        removeFKsCHISTCTB();
        const auto replica = [&](const QString &pChave, const QString &pTabela,
                                 const QString &pContexto) {
            if (!VerificaExistencia(u"ALIQIRRFPROD"_s, pTabela, 2) || !FScriptPendente(pChave))
                return;
            ExecutaPasso(pChave, true, pContexto, [&] {
                ExecutaSQL(u"UPDATE "_s + pTabela
                               + u" SET ALIQIRRFPROD = ALIQIRRF WHERE ALIQIRRF > 0 AND "
                                 u"ALIQIRRFPROD = 0"_s,
                           pContexto, true);
            });
        };
        replica(u"REPLICA ALIQ IRRF"_s, u"PARATLM"_s, u"Erro ao atualizar informacao de IRRF"_s);
        replica(u"REPLICA ALIQ IRRF CAD CLIENTE"_s, u"CLIENTE"_s,
                u"Erro ao atualização de IRRF do Cad. Cliente"_s);

        if (!VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIVEMP"_s, 10,
                                u"PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"_s))
            AtualizaParaDivEmp(u"PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"_s, u"I"_s,
                               u"CAMPOINTEGER"_s, u"0"_s,
                               u"NF-e- PRIORIZAR PERFIL DE IMPOSTO PARA OPTANTES PELO SIMPLES "
                               u"NACIONAL"_s,
                               u"1"_s, QString());

        // The outgoing e-mail account and the analytics service come from the installation's
        // settings; their password and token are kept enciphered, never in the clear.
        const QString email = configuracao("TARNOVELISK_EMAIL_PADRAO_ENVIO");
        if (!email.isEmpty()) {
            AtualizaParaDiv(u"EMAILPADRAOENVIO"_s, u"S"_s, email, false);
            AtualizaParaDiv(
                u"SENHAEMAILPADRAOENVIO"_s, u"S"_s,
                SegredoGuardado::Cifra(configuracao("TARNOVELISK_SENHA_EMAIL_PADRAO_ENVIO")),
                false);
        }
        AtualizaParaDiv(u"DOZEZIRUZ_STATUSBACKUP"_s, u"I"_s, u"-1"_s, false);
        ExecutaSQL(u"UPDATE CADUSUA SET EXIBE_STATUS_DOZEZIRUZ = 1 WHERE GERENTE = 'S' AND "
                   u"EXIBE_STATUS_DOZEZIRUZ IS DISTINCT FROM 1"_s,
                   u"Erro ao ajustar o campo EXIBE_STATUS_DOZEZIRUZ na tabela CADUSUA."_s, true);
        ExecutaSQL(u"DELETE FROM PARADIV WHERE ID_DESCRICAO = 'VERSAOMINAPICOMPATIVEL'"_s,
                   u"Script 28.10"_s, true);
        const QString analytics = configuracao("TARNOVELISK_URL_DATA_ANALYTICS");
        if (!analytics.isEmpty()) {
            AtualizaParaDiv(u"KOVHUBAPIDATAANALYTICS_URL"_s, u"S"_s, analytics, false);
            AtualizaParaDiv(
                u"KOVHUBAPIDATAANALYTICS_TOKEN"_s, u"S"_s,
                SegredoGuardado::Cifra(configuracao("TARNOVELISK_TOKEN_DATA_ANALYTICS")), false);
        }
        if (VerificaExistencia(u"PESSOACARTEIRADIGITALPELVORAWEB"_s, u"CLIENTE"_s, 2))
            ExecutaSQL(u"ALTER TABLE CLIENTE DROP PESSOACARTEIRADIGITALPELVORAWEB"_s,
                       u"Erro ao ajustar o campo PESSOACARTEIRADIGITPELVORAWEB na tabela "
                       u"CLIENTE."_s,
                       true);
        for (const auto &[tipo, servico] : g_servicosVirtual) {
            const QString nome = QString::fromUtf16(servico);
            PAlterarWebServiceVersao(u"VA"_s, QString::fromUtf16(tipo), u"1"_s,
                                     g_hostVirtual + u"/"_s + nome + u"/"_s + nome + u".asmx"_s,
                                     u"4.00"_s);
        }
        // Tested by its own name, so that a second run writes neither again.
        PassosRunner::Identidade(*this, u"GENLOGSISTEMA_ID"_s, u"LOGSISTEMA"_s,
                                 u"GENLOGSISTEMA_BI0"_s);
        if (!VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIVEMP"_s, 10,
                                u"GERARICMSSTNAOCONTRIBUINTE"_s))
            AtualizaParaDivEmp(u"GERARICMSSTNAOCONTRIBUINTE"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                               u"NF-e - GERAR ICMS ST PARA NÃO CONTRIBUINTE"_s, u"1"_s, QString());
        if (!VerificaExistencia(u"AJUSTA_SALDO_MOVIBAN"_s, {}, 5)) {
            AtualizaParaDiv(u"REPROCESSAMENTOAUTOMATICOBANCOS"_s, u"I"_s, u"0"_s, false);
            AtualizaParaDiv(u"DATAULTIMOREPROCESSAMENTOAUTOMATICO"_s, u"D"_s,
                            QDate::currentDate().addDays(-1).toString(u"dd.MM.yyyy"_s), false);
            InstalaObjeto(u"AJUSTA_SALDO_MOVIBAN"_s,
                          u"Falha ao criar/atualizar Procedure AJUSTA_SALDO_MOVIBAN."_s);
        }
        AtualizaParaDiv(u"ACIONATIMERLIMPAMEMORIA"_s, u"I"_s, u"0"_s, false);
        if (!VerificaExistencia(u"SP_ABATER_DOCUREC_PROPORCIONAL"_s, {}, 5))
            InstalaObjeto(
                u"SP_ABATER_DOCUREC_PROPORCIONAL"_s,
                u"Falha ao criar ou alterar a procedure SP_ABATER_DOCUREC_PROPORCIONAL."_s);
        atualizaCodigosSangria();
        const QString placas = configuracao("TARNOVELISK_URL_API_PLACAS");
        if (!placas.isEmpty())
            AtualizaParaDiv(u"APIPLACAS_URL"_s, u"S"_s, placas, false);
    });
}

void TAtualizacaoBaseDados::removeFKsCHISTCTB()
{
    const QString chave = u"REMOVE FK DA TABELA CHISTCTB"_s;
    if (!FScriptPendente(chave))
        return;
    InformaProgresso(chave, 0);
    try {
        PAtivaTriggers(u"CHISTCTB"_s, false);
        QStringList estrangeiras;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                    u"RDB$RELATION_NAME = 'CHISTCTB' AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                estrangeiras << qry.Fields(0).AsString();
        }
        for (const QString &nome : std::as_const(estrangeiras))
            PExcluiConstraint(u"CHISTCTB"_s, nome);
    } catch (const std::exception &e) {
        RegistraErro(u"Remove FK da tabela CHISTCTB"_s, u"Exceção: "_s + mensagemDe(e));
    }
    try {
        PAtivaTriggers(u"CHISTCTB"_s, true);
    } catch (const std::exception &e) {
        RegistraErro(u"Remove FK da tabela CHISTCTB"_s, u"Exceção: "_s + mensagemDe(e));
    }
    // Recorded even after a failed drop: the step is not tried again.
    PGravaScript(chave, true);
}

void TAtualizacaoBaseDados::atualizaCodigosSangria()
{
    struct TTabelaSangria
    {
        const char16_t *tabela;
        const char16_t *chave;
        const char16_t *campos;
        const char16_t *contextoCodigos;
    };
    static const TTabelaSangria tabelas[] = {
        {u"SANGRIA", u"PK_SANGRIA", u"CODSANGRIA, USUARIO",
         u"Atualização nos códigos de sangria que já existem para se adequar ao novo tamanho que "
         u"a coluna suporta"},
        {u"ESPELHOSANGRIA", u"PK_ESPELHOSANGRIA", u"CODEMPRESA, CODSANGRIA, USUARIO",
         u"Atualização nos códigos de sangria já existem para se adequar ao novo tamanho que a "
         u"coluna suporta"},
    };
    try {
        PAtivaTriggers(u"SANGRIA"_s, false);
        PAtivaTriggers(u"ESPELHOSANGRIA"_s, false);
        for (const TTabelaSangria &item : tabelas) {
            const QString tabela = QString::fromUtf16(item.tabela);
            const QString chave = QString::fromUtf16(item.chave);
            const bool estreita = completaCodigosComZeros(
                tabela, u"CODSANGRIA"_s, u"CHAR8"_s, 8, QString::fromUtf16(item.contextoCodigos),
                [&] {
                    if (VerificaExistencia(chave, tabela, 4))
                        registrando(u"Erro ao atualizar a tabela SANGRIA"_s,
                                    [&] { PExcluiConstraint(tabela, chave); });
                });
            if (estreita && RetornaNomeChavePrimaria(tabela).trimmed().isEmpty())
                ExecutaSQL(u"ALTER TABLE "_s + tabela + u" ADD CONSTRAINT "_s
                               + QString::fromUtf16(item.chave) + u" PRIMARY KEY ("_s
                               + QString::fromUtf16(item.campos) + u")"_s,
                           u"Erro ao criar chave-primária "_s + QString::fromUtf16(item.chave)
                               + u" da tabela "_s + tabela + u" "_s,
                           true);
        }
    } catch (const std::exception &e) {
        RegistraErro(u"Atualiza campos da sangria"_s, u"Exceção: "_s + mensagemDe(e));
    }
    try {
        PAtivaTriggers(u"SANGRIA"_s, true);
        PAtivaTriggers(u"ESPELHOSANGRIA"_s, true);
    } catch (const std::exception &e) {
        RegistraErro(u"Atualiza campos da sangria"_s, u"Exceção: "_s + mensagemDe(e));
    }
}
