// Always-run maintenance of TAtualizacaoBaseDados and the routines its steps share: each tests the
// database first and changes it only where it is not yet as wanted, so a second run changes
// nothing. Procedures and triggers come from the built-in texts the new database also uses.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
const QString g_excecaoComBrancoRotinas = u" Exceção: "_s;

// Fills an empty CODEMPRESAORIGEM with the row's own branch.
const QString g_corpoEmpresaOrigem =
    u"BEGIN\r  IF (NEW.CODEMPRESAORIGEM IS NULL OR TRIM(NEW.CODEMPRESAORIGEM) = '') THEN\r"
    u"    NEW.CODEMPRESAORIGEM = NEW.CODEMPRESA;\rEND"_s;
} // namespace

template <class F>
void TAtualizacaoBaseDados::manutencao(const QString &pContexto, const QString &pPrefixo,
                                       const QString &pTabelaSemTriggers, F &&pCorpo)
{
    const bool desliga = !pTabelaSemTriggers.isEmpty();
    try {
        if (desliga)
            PAtivaTriggers(pTabelaSemTriggers, false);
        pCorpo();
    } catch (const std::exception &e) {
        RegistraErro(pContexto, pPrefixo + mensagemDe(e));
    }
    if (!desliga)
        return;
    try {
        PAtivaTriggers(pTabelaSemTriggers, true);
    } catch (const std::exception &e) {
        RegistraErro(pContexto, pPrefixo + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::PCorrigePRODAPLIC()
{
    manutencao(u"Falha ao tentar corrigir PRODAPLIC"_s, g_excecaoComBrancoRotinas, u"PRODAPLIC"_s,
               [&] {
                   // With the narrow key gone the structure check widens CODPROD and makes the key
                   // again.
                   if (RetornaTipoCampo(u"PRODAPLIC"_s, u"CODPROD"_s) == u"VARCHAR3"_s
                       && VerificaExistencia(u"PK_PRODAPLIC"_s, u"PRODAPLIC"_s, 4))
                       PExcluiConstraint(u"PRODAPLIC"_s, u"PK_PRODAPLIC"_s);
               });
}

void TAtualizacaoBaseDados::PCorrigePARACMP()
{
    manutencao(u"Falha ao tentar corrigir PARACMP"_s, g_excecaoComBrancoRotinas, QString(), [&] {
        if (VerificaExistencia(u"EXIBEESTOQUEDISPONIVELPORPADRAO"_s, u"PARACMP"_s, 2))
            ExecutaSQL(u"ALTER TABLE PARACMP DROP EXIBEESTOQUEDISPONIVELPORPADRAO"_s,
                       u"Erro ao atualizar campo \"EXIBEESTOQUEDISPONIVELPORPADRAO\"."_s, true);
    });
}

void TAtualizacaoBaseDados::acrescentaEmpresaOrigem(const QString &pTabela)
{
    ExecutaSQL(u"ALTER TABLE "_s + pTabela
                   + u" ADD CODEMPRESAORIGEM VARCHAR(2) DEFAULT '0' NOT NULL"_s,
               u"Erro ao inserir campo \"CODEMPRESAORIGEM\"."_s, true);
    ExecutaSQL(u"UPDATE "_s + pTabela + u" SET CODEMPRESAORIGEM = CODEMPRESA"_s,
               u"Erro ao atualizar campo \"CODEMPRESAORIGEM\"."_s, true);
}

void TAtualizacaoBaseDados::PAtualizaTabCREDITOS()
{
    const QString chave = u"CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                          u"TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM"_s;
    bool semColuna = false;
    const auto completo = [&] {
        if (!VerificaExistencia({}, u"CREDITOS"_s, 1))
            return true;
        // Also after a run that failed halfway: the key is what tells the change complete.
        semColuna = !VerificaExistencia(u"CODEMPRESAORIGEM"_s, u"CREDITOS"_s, 2);
        return !semColuna
               && RetornaListaCamposIndice(RetornaNomeChavePrimaria(u"CREDITOS"_s).trimmed())
                      .contains(u"CODEMPRESAORIGEM"_s);
    };
    // The triggers are switched only when there is work: a second run writes nothing.
    if (completo())
        return;
    manutencao(
        u"Falha ao tentar atualizar TAB: CREDITOS"_s, g_excecaoComBrancoRotinas, u"CREDITOS"_s,
        [&] {
            if (semColuna)
                acrescentaEmpresaOrigem(u"CREDITOS"_s);
            if (VerificaExistencia(u"PK_CREDITOS"_s, u"CREDITOS"_s, 4))
                ExecutaSQL(u"ALTER TABLE CREDITOS DROP CONSTRAINT PK_CREDITOS"_s,
                           u"Erro ao excluir PK_CREDITOS."_s, true);
            ExecutaSQL(u"ALTER TABLE CREDITOS ADD CONSTRAINT PK_CREDITOS PRIMARY KEY ("_s + chave
                           + u")"_s,
                       u"Erro ao criar PK_CREDITOS."_s, true);
            fbAtualizaTrigger(u"CREDITOS"_s, u"CREDITOS_BI0"_s, 0, g_corpoEmpresaOrigem);
        });
}

void TAtualizacaoBaseDados::PAtualizaTabDAVPV_CREDITO()
{
    manutencao(
        u"Falha ao tentar atualizar TAB: DAVPV_CREDITO"_s, g_excecaoComBrancoRotinas, QString(),
        [&] {
            if (!VerificaExistencia({}, u"DAVPV_CREDITO"_s, 1)
                || VerificaExistencia(u"CODEMPRESAORIGEM"_s, u"DAVPV_CREDITO"_s, 2))
                return;
            acrescentaEmpresaOrigem(u"DAVPV_CREDITO"_s);
            fbAtualizaTrigger(u"DAVPV_CREDITO"_s, u"DAVPV_CREDITO_BI0"_s, 0, g_corpoEmpresaOrigem);
        });
}

void TAtualizacaoBaseDados::PCriaGeneratorRESERVASC()
{
    if (!VerificaExistencia({}, u"RESERVASC"_s, 1))
        return;
    const bool temTrigger = VerificaExistencia(u"RESERVASC_BI"_s, u"RESERVASC"_s, 6);
    if (temTrigger && VerificaExistencia(u"GEN_RESERVASC_ID"_s, {}, 7))
        return;
    manutencao(u"Erro ao criar generator RESERVASC."_s, g_excecaoComBrancoRotinas, QString(), [&] {
        if (!VerificaExistencia(u"GEN_RESERVASC_ID"_s, {}, 7))
            ExecutaSQL(u"CREATE SEQUENCE GEN_RESERVASC_ID"_s, u"Erro ao criar GEN_RESERVASC_ID."_s,
                       true);
        // The engine hands out the value after the one a sequence restarts with: restarting
        // with the highest code makes the next code the first one free.
        ExecutaSQL(u"EXECUTE BLOCK AS\r"
                   u"DECLARE VARIABLE C INTEGER;\rDECLARE VARIABLE I INTEGER;\r"
                   u"DECLARE VARIABLE N INTEGER;\rBEGIN\r"
                   u"  SELECT COALESCE(MAX(CODRESERVA), 0) FROM RESERVASC INTO :C;\r"
                   u"  SELECT COALESCE(MAX(CODRESERVA), 0) FROM RESERVASI INTO :I;\r"
                   u"  N = IIF(C > I, C, I);\r"
                   u"  EXECUTE STATEMENT 'ALTER SEQUENCE GEN_RESERVASC_ID RESTART WITH ' || N;\r"
                   u"END"_s,
                   u"Erro ao atualizar GEN_RESERVASC_ID."_s, false);
        if (!temTrigger)
            InstalaObjeto(u"RESERVASC_BI"_s, u"Erro ao criar RESERVASC_BI."_s);
        PAtualizaQuantBloqueadaCOMPPROD();
    });
}

void TAtualizacaoBaseDados::PAtualizaQuantBloqueadaCOMPPROD()
{
    manutencao(u"Erro ao atualizar quantidade bloqueada - COMPPROD."_s, g_excecaoComBrancoRotinas,
               QString(), [&] {
                   if (ObtemValor(u"PARAFAT"_s, u"USARESERVA"_s) != u"S"_s)
                       return;
                   struct TLinha
                   {
                       QString produto, empresa, grade;
                       double reservada;
                   };
                   std::vector<TLinha> linhas;
                   {
                       TQueryBdeDbExpress qry(vConexao);
                       qry.SQL(u"SELECT * FROM (SELECT C.CODPROD, C.CODEMPRESA, C.CODGRADE, "
                               u"C.QUANTBLOQUEADA, COALESCE((SELECT SUM(I.QUANTIDADE) FROM "
                               u"RESERVASI I JOIN RESERVASC R ON R.CODRESERVA = I.CODRESERVA "
                               u"WHERE I.CODPROD = C.CODPROD AND I.CODGRADE = C.CODGRADE AND "
                               u"R.CODEMPRESA = C.CODEMPRESA), 0) AS RESERVADA FROM COMPPROD C) "
                               u"WHERE QUANTBLOQUEADA <> RESERVADA"_s);
                       for (qry.Open(); !qry.Eof(); qry.Next())
                           linhas.push_back({qry.Fields(0).AsString(), qry.Fields(1).AsString(),
                                             qry.Fields(2).AsString(), qry.Fields(4).AsFloat()});
                   }
                   for (const TLinha &linha : linhas)
                       ExecutaSQL(u"UPDATE COMPPROD SET QUANTBLOQUEADA = :QUANTBLOQUEADA WHERE "
                                  u"CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND CODEMPRESA = "
                                  u":CODEMPRESA"_s,
                                  u"Erro ao atualizar quantidade bloqueada - COMPPROD."_s, true,
                                  TCondicao()
                                      .Valor(u"QUANTBLOQUEADA"_s, linha.reservada)
                                      .Valor(u"CODPROD"_s, linha.produto)
                                      .Valor(u"CODGRADE"_s, linha.grade)
                                      .Valor(u"CODEMPRESA"_s, linha.empresa));
               });
}

void TAtualizacaoBaseDados::PCriaTriggerCOMPPROD_BU1()
{
    manutencao(u"Erro ao criar trigger quantidade bloqueada COMPPROD. "_s,
               g_excecaoComBrancoRotinas, QString(), [&] {
                   if (VerificaExistencia({}, u"COMPPROD"_s, 1)
                       && !VerificaExistencia(u"COMPPROD_BU1"_s, u"COMPPROD"_s, 6))
                       InstalaObjeto(u"COMPPROD_BU1"_s, u"Erro ao criar COMPPROD_BU1."_s);
               });
}

void TAtualizacaoBaseDados::PMigraDescontosICMSPorEstado(bool pAbateFaltava, bool pBaseSTFaltava)
{
    const auto migra = [&](const QString &pCampo) {
        try {
            if (ObtemValor(u"PARANF"_s, pCampo).trimmed() != u"S"_s
                || !VerificaExistencia(pCampo, u"ESTADOS"_s, 2))
                return;
            IniciaTransacao(1);
            executaNaTransacao(u"UPDATE ESTADOS SET "_s + pCampo + u" = 1"_s);
            executaNaTransacao(u"UPDATE PARANF SET "_s + pCampo + u" = 'N'"_s);
            ConfirmaTransacao(1);
        } catch (const std::exception &e) {
            // Never reported: the switches of this run stay as they were.
            CancelaTransacao(1);
            Util::LogArquivo::Log().ErroExcecao(this, e);
        }
    };
    if (pBaseSTFaltava)
        migra(u"DESCBASEICMSST"_s);
    if (pAbateFaltava)
        migra(u"DESCABATEICMS"_s);
}

void TAtualizacaoBaseDados::PAtualizaUsaRelControleEntrEspecifico()
{
    manutencao(u"Falha ao tentar atualizar TAB: PARACONTENT."_s, u"Exceção: "_s, QString(), [&] {
        if (!VerificaExistencia(u"USARELCONTROLEENTRESPECIFICO"_s, u"PARACONTENT"_s, 2))
            return;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COUNT(*) FROM PARADIVEMP WHERE ID_DESCRICAO = 'UTILIZADAV' AND "
                u"CAMPOINTEGER = 1"_s);
        qry.Open();
        if (qry.Fields(0).AsInteger() > 0)
            return;
        ExecutaSQL(u"UPDATE PARACONTENT SET USARELCONTROLEENTRESPECIFICO = 0"_s,
                   u"Erro ao atualizar o parâmetro \"USARELCONTROLEENTRESPECIFICO\""_s, true);
    });
}

void TAtualizacaoBaseDados::PCompletaConfigCodigoBeneficio()
{
    static const char16_t *const situacoes[] = {u"10", u"20", u"30", u"40", u"41",
                                                u"50", u"51", u"60", u"70", u"90"};
    manutencao(
        u"Erro ao atualizar estrutura de configuração dos códigos de benefício."_s, u"Exceção: "_s,
        QString(), [&] {
            QStringList estados;
            {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"SELECT DISTINCT ESTADO FROM FILIAIS WHERE COALESCE(FILIALATIVA, 'N') = "
                        u"'S'"_s);
                for (qry.Open(); !qry.Eof(); qry.Next())
                    estados << qry.Fields(0).AsString();
            }
            for (const QString &estado : std::as_const(estados)) {
                for (const char16_t *situacao : situacoes) {
                    const QString codigo = QString::fromUtf16(situacao);
                    if (VerificaExistencia(u"UF||CODIGOTRIBUTARIO"_s, u"CODIGOBENEFICIO_CONFIG"_s,
                                           10, estado + codigo))
                        continue;
                    fbAtualizaDados(u"I"_s, u"CODIGOBENEFICIO_CONFIG"_s,
                                    u"UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, HABILITADO"_s,
                                    TCondicao(u":UF, :CODIGO, 0, 0"_s)
                                        .Valor(u"UF"_s, estado)
                                        .Valor(u"CODIGO"_s, codigo));
                }
            }
        });
}

void TAtualizacaoBaseDados::PAtualizaProcGravaMvIntegGeral()
{
    ExecutaSQL(TProceduresBanco::TextoPara(*this, u"PGRAVA_MVINTEGGERAL"_s),
               u"Falha ao atualizar Procedure PGRAVA_MVINTEGGERAL."_s, false);
}

void TAtualizacaoBaseDados::instalaObjetosAtuais()
{
    // Until the steps that write them are built, every upgrade writes the current procedures and
    // triggers, so that a database made by an older program ends as a new one. The base objects
    // an older program made are its own: only missing ones are written.
    InformaProgresso(u"Gravando procedures e triggers"_s, 0);
    QStringList nomes;
    for (const QString &nome : TProceduresBanco::ObjetosBase()) {
        if (!TProceduresBanco::Existe(*this, nome))
            nomes << nome;
    }
    TProceduresBanco::Instala(*this, nomes + TProceduresBanco::ObjetosAtuais());
    InformaProgresso(QString(), 0);
}

// --- routines the labelled steps share ---

void TAtualizacaoBaseDados::AtualizaMensagemNFe(const QString &pCodigo, const QString &pTipo,
                                                const QString &pRegra, const QString &pMensagem)
{
    manutencao(u"Erro ao inserir Mensagem NFE"_s, u"Exceção: "_s, QString(), [&] {
        executaNaTransacao(u"UPDATE OR INSERT INTO MENSAGENSNFE (CODIGO, TIPO, DESCRICAO_REGRA, "
                           u"MENSAGEMAMIGAVEL) VALUES (:CODIGO, :TIPO, :REGRA, :MENSAGEM) "
                           u"MATCHING (CODIGO, TIPO)"_s,
                           TCondicao()
                               .Valor(u"CODIGO"_s, pCodigo)
                               .Valor(u"TIPO"_s, pTipo)
                               .Valor(u"REGRA"_s, pRegra)
                               .Valor(u"MENSAGEM"_s, pMensagem));
    });
}

void TAtualizacaoBaseDados::AtualizaVertical(int pCodigo, const QString &pNome,
                                             const QString &pDescricao)
{
    // The sales-document defaults of each segment; any other code gets them all off.
    const auto texto = [&](std::initializer_list<int> pCodigos, const char16_t *pValor) {
        return std::find(pCodigos.begin(), pCodigos.end(), pCodigo) != pCodigos.end()
                   ? QString::fromUtf16(pValor)
                   : QString();
    };
    const auto chave = [&](std::initializer_list<int> pCodigos) {
        return std::find(pCodigos.begin(), pCodigos.end(), pCodigo) != pCodigos.end() ? 1 : 0;
    };
    static const char16_t *const naoFixos[] = {u"USAVENDEDOR2",
                                               u"PEDIRSEGNUMDAVPREVENDA",
                                               u"TRUNCARVALORESITENS",
                                               u"VALIDAMULTIPLO",
                                               u"VERIFICAATRASOTODASFILIAIS",
                                               u"PERMITEALTERARTPODOCLIENTE",
                                               u"BLOQUEARDESCONTOPORITEM",
                                               u"IMPORTAITENSVARIASFILIAIS",
                                               u"VENDEDORPOREMPRESA",
                                               u"LIBERANDORESERVAS",
                                               u"BLOQUEARACRESCIMOPORITEM",
                                               u"SOLICITALIBERACAOREMOTA",
                                               u"PERMITIRVENDACLIBLOQUEADO",
                                               u"UTILIZACONFERENCIACEGA"};
    manutencao(u"Erro ao inserir Verticais"_s, u"Exceção: "_s, QString(), [&] {
        executaNaTransacao(u"UPDATE OR INSERT INTO VERTICAIS (CODVERTICAL, NOME, DESCRICAO) "
                           u"VALUES (:CODIGO, :NOME, :DESCRICAO) MATCHING (CODVERTICAL)"_s,
                           TCondicao()
                               .Valor(u"CODIGO"_s, pCodigo)
                               .Valor(u"NOME"_s, pNome)
                               .Valor(u"DESCRICAO"_s, pDescricao));
        QString colunas = u"CODVERTICAL, EXIBIRAGREGADOS, UTILIZACONTROLEDEENTREGASDAV, "
                          u"EXIBETELADEMEDIDA, INCLUIRITEMAUTOMATICO, SOLICITARSENHAALTERARPEDIDO, "
                          u"SOLICITARSENHAINCLUIRPEDIDO, DESCONSIDERARFRETETOTALDOCTO, TPODAV, "
                          u"TPOPREVENDA"_s;
        QString valores = u":CODIGO, :AGREGADOS, :ENTREGAS, :MEDIDA, :AUTOMATICO, :SENHA, :SENHA, "
                          u":FRETE, '000', '000'"_s;
        for (const char16_t *coluna : naoFixos) {
            colunas += u", "_s + QString::fromUtf16(coluna);
            valores += u", 'N'"_s;
        }
        executaNaTransacao(u"UPDATE OR INSERT INTO PARAMDAVVERTICAL ("_s + colunas + u") VALUES ("_s
                               + valores + u") MATCHING (CODVERTICAL)"_s,
                           TCondicao()
                               .Valor(u"CODIGO"_s, pCodigo)
                               .Valor(u"AGREGADOS"_s, texto({1, 2, 5}, u"S"))
                               .Valor(u"ENTREGAS"_s, texto({1, 2, 5}, u"S"))
                               .Valor(u"MEDIDA"_s, chave({1}))
                               .Valor(u"AUTOMATICO"_s, chave({3, 4, 6}))
                               .Valor(u"SENHA"_s, chave({1, 2, 3, 4, 5, 6}))
                               .Valor(u"FRETE"_s, texto({3, 4, 6}, u"S")));
    });
}

void TAtualizacaoBaseDados::AtualizaParaDivEmp(const QString &pNome, const QString &pTipo,
                                               const QString &pColuna, const QString &pValor,
                                               const QString &pLegenda,
                                               const QString &pPainelRegras,
                                               const QString &pCodEmpresa)
{
    QStringList filiais;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODEMPRESA FROM FILIAIS"_s);
        if (!pCodEmpresa.isEmpty())
            qry.SQL() << u" WHERE CODEMPRESA = :CODEMPRESA"_s;
        if (!pCodEmpresa.isEmpty())
            qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        for (qry.Open(); !qry.Eof(); qry.Next())
            filiais << qry.Fields(0).AsString();
    }
    for (const QString &filial : std::as_const(filiais)) {
        if (VerificaExistencia(u"ID_CODEMPRESA||ID_DESCRICAO"_s, u"PARADIVEMP"_s, 10,
                               filial + pNome))
            continue;
        // Every value travels as text, as the other modules read these rows.
        fbAtualizaDados(u"I"_s, u"PARADIVEMP"_s,
                        u"ID_CODEMPRESA, ID_DESCRICAO, TIPO, "_s + pColuna
                            + u", LEGENDA, UTILIZA_PAINEL_REGRAS"_s,
                        TCondicao(u":FILIAL, :NOME, :TIPO, :VALOR, :LEGENDA, :PAINEL"_s)
                            .Valor(u"FILIAL"_s, filial)
                            .Valor(u"NOME"_s, pNome)
                            .Valor(u"TIPO"_s, pTipo)
                            .Valor(u"VALOR"_s, pValor)
                            .Valor(u"LEGENDA"_s, pLegenda)
                            .Valor(u"PAINEL"_s, pPainelRegras));
    }
}

void TAtualizacaoBaseDados::AtualizaDavRelatorios(int pCodModeloRel, const QString &pDescricao,
                                                  int pPersonalizado)
{
    manutencao(u"Erro ao inserir Dav_Relatorios"_s, u"Exceção: "_s, QString(), [&] {
        QStringList filiais;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT CODEMPRESA FROM FILIAIS"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                filiais << qry.Fields(0).AsString();
        }
        for (const QString &filial : std::as_const(filiais))
            executaNaTransacao(
                u"UPDATE OR INSERT INTO DAV_RELATORIOS (CODMODELOREL, CODEMPRESA, DESCRICAO, "
                u"PERSONALIZADODAV, PERSONALIZADOORCAMENTO) VALUES (:MODELO, :EMPRESA, "
                u":DESCRICAO, :PERSONALIZADO, :PERSONALIZADO) MATCHING (CODMODELOREL, "
                u"CODEMPRESA)"_s,
                TCondicao()
                    .Valor(u"MODELO"_s, pCodModeloRel)
                    .Valor(u"EMPRESA"_s, filial.trimmed().toInt())
                    .Valor(u"DESCRICAO"_s, pDescricao)
                    .Valor(u"PERSONALIZADO"_s, pPersonalizado));
    });
}

void TAtualizacaoBaseDados::AtualizaTipoMovimentacao(const QString &pCodigo,
                                                     const QString &pDescricao,
                                                     const QString &pAbreviatura)
{
    try {
        executaNaTransacao(u"UPDATE OR INSERT INTO TIPOMOVIMENTACAO (CODIGO, DESCRICAO, "
                           u"ABREVIATURA) VALUES (:CODIGO, :DESCRICAO, :ABREVIATURA)"_s,
                           TCondicao()
                               .Valor(u"CODIGO"_s, pCodigo)
                               .Valor(u"DESCRICAO"_s, pDescricao)
                               .Valor(u"ABREVIATURA"_s, pAbreviatura));
    } catch (const std::exception &e) {
        // Not reported: the row is simply missing afterwards.
        CancelaTransacao(1);
        Util::LogArquivo::Log().ErroExcecao(this, e);
    }
}
