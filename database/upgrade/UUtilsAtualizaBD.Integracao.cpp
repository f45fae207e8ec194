// Offline-integration triggers and the primary-key rebuilds of TUtilsAtualizaBD. A key is replaced
// in one transaction (not-null flags, the drop of the old key, the new key), so a key that cannot
// be made leaves the table with the key it had.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TConstraintDao.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

#include <functional>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_chavesJournal = 10;

const QString g_erroAtualizacao = u"Houve um problema ao atualizar o banco de dados."_s;

/// The ten key values a journal call passes: pPrefixo + column, or '' after the last column.
QString listaChaves(const QStringList &pCampos, const QString &pPrefixo,
                    const QString &pVazio = u"''"_s)
{
    QStringList valores;
    for (int i = 0; i < g_chavesJournal; ++i)
        valores << (i < pCampos.size() ? pPrefixo + pCampos.at(i) : pVazio);
    return valores.join(u", "_s);
}

QString chamadaJournal(const QString &pAcao, const QString &pTabela, const QString &pChaves)
{
    return u"EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('"_s + pAcao + u"', '"_s + pTabela + u"', "_s
           + pChaves + u");"_s;
}

QString corpoDeAlteracao(const QString &pTabela, const QString &pNovos, const QString &pAntigos)
{
    static const QStringList pedidos = {u"PEDIDOC"_s, u"PEDIDOI"_s, u"PEDIDOCCOMPL"_s,
                                        u"PEDIDOICOMPL"_s};
    auto condicionado = [&](const QString &pFlag, const QString &pMudou) {
        // Rows marked "%" on either side are the integration's own writes: not journalled again.
        return u"BEGIN\r  IF ((OLD."_s + pFlag + u" <> '%') AND (NEW."_s + pFlag
               + u" <> '%')) THEN\r  BEGIN\r"
                 u"    IF (OLD."_s
               + pMudou + u" <> NEW."_s + pMudou + u") THEN\r      "_s
               + chamadaJournal(u"E"_s, pTabela, pAntigos) + u"\r    "_s
               + chamadaJournal(u"A"_s, pTabela, pNovos) + u"\r  END\rEND"_s;
    };
    if (pTabela == u"MVGERAL"_s)
        return condicionado(u"TURNO"_s, u"CODIGOAGENTE"_s);
    if (pedidos.contains(pTabela))
        return condicionado(u"FLAGINTEGRACAO"_s, u"CODCLIENTE"_s);
    if (pTabela == u"OCITENS"_s)
        return u"BEGIN\r  "_s + chamadaJournal(u"E"_s, pTabela, pAntigos) + u"\r  "_s
               + chamadaJournal(u"I"_s, pTabela, pNovos) + u"\rEND"_s;
    return u"BEGIN\r  "_s + chamadaJournal(u"A"_s, pTabela, pNovos) + u"\rEND"_s;
}

QString corpoSimples(const QString &pChamada)
{
    return u"BEGIN\r  "_s + pChamada + u"\rEND"_s;
}

/// Journal rows written under an older key order, moved to the current one. Each statement only
/// touches rows whose value lengths show the old order, so running it again changes nothing.
struct TRearranjo
{
    const char16_t *Sql;
    const char16_t *Contexto;
};

const TRearranjo g_rearranjos[] = {
    {u"UPDATE MVINTEGGERAL SET CHAVE0 = CHAVE2, CHAVE1 = CHAVE0, CHAVE2 = CHAVE1 "
     u"WHERE TABELA = 'ENCERRA' AND CHAR_LENGTH(CHAVE0) = 4 AND CHAR_LENGTH(CHAVE1) = 6 "
     u"AND CHAR_LENGTH(CHAVE2) = 2",
     u"Falha ao atualizar sequencia Encerra na MVINTEGGERAL."},
    {u"UPDATE MVINTEGGERAL SET CHAVE0 = CHAVE5, CHAVE1 = CHAVE0, CHAVE2 = CHAVE1, CHAVE3 = CHAVE2, "
     u"CHAVE4 = CHAVE3, CHAVE5 = CHAVE4 "
     u"WHERE TABELA = 'VENDPDV' AND CHAR_LENGTH(CHAVE0) = 4 AND CHAR_LENGTH(CHAVE1) = 6 "
     u"AND CHAR_LENGTH(CHAVE2) = 3 AND CHAR_LENGTH(CHAVE3) = 6 AND CHAR_LENGTH(CHAVE4) = 4 "
     u"AND CHAR_LENGTH(CHAVE5) = 2 AND CHAR_LENGTH(CHAVE6) IN (1, 2)",
     u"Falha ao atualizar sequencia VENDPDV na MVINTEGGERAL."},
    {u"UPDATE MVINTEGGERAL SET CHAVE1 = CHAVE4, CHAVE2 = CHAVE5, CHAVE3 = CHAVE7, CHAVE4 = CHAVE1, "
     u"CHAVE5 = CHAVE2, CHAVE6 = CHAVE3, CHAVE7 = CHAVE6 "
     u"WHERE TABELA = 'MVGERAL' AND CHAR_LENGTH(CHAVE0) = 2 AND CHAR_LENGTH(CHAVE1) = 6 "
     u"AND CHAR_LENGTH(CHAVE2) = 4 AND CHAR_LENGTH(CHAVE4) = 1 AND CHAR_LENGTH(CHAVE6) = 2 "
     u"AND CHAR_LENGTH(CHAVE8) IN (1, 2)",
     u"Falha ao atualizar sequencia MVGERAL na MVINTEGGERAL."},
};
} // namespace

struct TUtilsAtualizaBD::TChaveAlvo
{
    QString Tabela;
    QString Nome;
    QStringList Campos;
    QStringList CamposVazios; ///< NULLs become '' before the key
};

void TUtilsAtualizaBD::executaAberto(const QString &pSql, const TCondicao &pValores)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pSql);
    pValores.Aplica(qry);
    qry.ExecSql();
}

void TUtilsAtualizaBD::AtualizaIntegracaoCamposPK(const QString &pTabela, const QString &pCampos)
{
    TConstraintDao(vConexao).atualizaIntegracaoNovosCamposPK(pTabela, pCampos);
}

void TUtilsAtualizaBD::CriaTriggersIntegracao(const QString &pTabela, const QString &pCampos)
{
    try {
        const QString tabela = identificadorSql(pTabela);
        const QStringList campos = camposDaLista(pCampos).mid(0, g_chavesJournal);
        if (campos.isEmpty())
            return;
        IniciaTransacao(1);
        const QString novos = listaChaves(campos, u"NEW."_s);
        const QString antigos = listaChaves(campos, u"OLD."_s);
        // Long table names give the triggers a shortened name (nomeTriggerIntegracao).
        auto reescreve = [&](const QString &pFinal, int pTipo, const QString &pCorpo) {
            const QString trigger = nomeTriggerIntegracao(tabela, pFinal);
            if (VerificaExistencia(trigger, tabela, 6))
                fbAtualizaTrigger(tabela, trigger, pTipo, pCorpo);
        };
        reescreve(u"_INC"_s, 1, corpoSimples(chamadaJournal(u"I"_s, tabela, novos)));
        reescreve(u"_ALT"_s, 3, corpoDeAlteracao(tabela, novos, antigos));
        reescreve(u"_EXC"_s, 5, corpoSimples(chamadaJournal(u"E"_s, tabela, antigos)));
        // A database without the journal has nothing to rearrange.
        if (VerificaExistencia(QString(), u"MVINTEGGERAL"_s, 1)) {
            for (const TRearranjo &rearranjo : g_rearranjos)
                ExecutaSQL(QString::fromUtf16(rearranjo.Sql),
                           QString::fromUtf16(rearranjo.Contexto), true);
        }
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        RegistraErro(u"AtualizaTriggersOffline"_s,
                     u"Erro ao atualizar triggers o Offline: "_s + mensagemDe(e));
        throw;
    }
}

bool TUtilsAtualizaBD::criaChavePrimaria(const QString &pNome, const QString &pCampos,
                                         const QString &pTabela, bool pRegistraErro)
{
    QString listaCampos;
    QString tabela;
    try {
        const QString nome = identificadorSql(pNome);
        tabela = identificadorSql(pTabela);
        const QStringList campos = camposDaLista(pCampos);
        listaCampos = campos.join(u',');
        const bool existe = VerificaExistencia(nome, tabela, 4);
        if (existe && ComparaChavePrimaria(nome, listaCampos))
            return true;
        ConfirmaTransacao(1);
        IniciaTransacao(1);
        if (existe)
            AtualizaIntegracaoCamposPK(tabela, listaCampos);
        for (const QString &campo : campos) {
            if (!VerificaExistencia(campo, tabela, 8))
                executaAberto(u"ALTER TABLE "_s + tabela + u" ALTER "_s + campo
                              + u" SET NOT NULL"_s);
        }
        if (existe)
            executaAberto(u"ALTER TABLE "_s + tabela + u" DROP CONSTRAINT "_s + nome);
        executaAberto(u"ALTER TABLE "_s + tabela + u" ADD CONSTRAINT "_s + nome
                      + u" PRIMARY KEY ("_s + listaCampos + u")"_s);
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        const QString erro = mensagemDe(e);
        if (pRegistraErro && !erro.toUpper().contains(u"ALREADY EXIST"_s))
            RegistraErro(u"fbAtualizaEstruturaConstraint TAB:"_s + pTabela + u" CAMP:"_s + pNome,
                         TraduzErroChavePrimaria(pTabela, erro));
        throw;
    }
    // The key is committed: a failure here still reaches the step, and the key stays.
    CriaTriggersIntegracao(tabela, listaCampos);
    return true;
}

void TUtilsAtualizaBD::reconstroiChavePrimaria(const TChaveAlvo &pAlvo,
                                               const std::function<void()> &pAntes)
{
    const QString listaCampos = pAlvo.Campos.join(u',');
    if (ComparaChavePrimaria(pAlvo.Nome, listaCampos)
        || !VerificaExistencia(QString(), pAlvo.Tabela, 1))
        return;
    // Duplicates under the new key (NULLs counting as the '' they will become) stop the rebuild
    // before the key changes.
    auto verificaDuplicados = [&] {
        QStringList expressoes;
        for (const QString &campo : pAlvo.Campos)
            expressoes << (pAlvo.CamposVazios.contains(campo) ? u"COALESCE("_s + campo + u", '')"_s
                                                              : campo);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 COUNT(*) FROM "_s + pAlvo.Tabela + u" GROUP BY "_s
                + expressoes.join(u", "_s) + u" HAVING COUNT(*) > 1"_s);
        qry.Open();
        if (!qry.IsEmpty())
            throw EBase(u"Existem registros duplicados em relação a chave primaria da tabela "_s
                        + pAlvo.Tabela);
    };
    ConfirmaTransacao(1);
    if (!pAntes)
        verificaDuplicados();
    // The engine checks NOT NULL against committed rows, so the blanks and the new values are
    // committed before the key changes. The journal does not record this rewrite of the rows.
    const std::optional<QVariant> integracaoAnterior = valorIntegracao();
    PTrataIntegracao(1);
    try {
        for (const QString &campo : pAlvo.CamposVazios)
            executaNaTransacao(u"UPDATE "_s + pAlvo.Tabela + u" SET "_s + campo + u" = '' WHERE "_s
                               + campo + u" IS NULL"_s);
        if (pAntes) {
            IniciaTransacao(1);
            pAntes();
            ConfirmaTransacao(1);
        }
    } catch (...) {
        CancelaTransacao(1);
        restauraIntegracao(integracaoAnterior);
        throw;
    }
    restauraIntegracao(integracaoAnterior);
    if (pAntes)
        verificaDuplicados();
    const QString chaveAtual = RetornaNomeChavePrimaria(pAlvo.Tabela).trimmed();
    try {
        IniciaTransacao(1);
        for (const QString &campo : pAlvo.Campos) {
            if (!VerificaExistencia(campo, pAlvo.Tabela, 8))
                executaAberto(u"ALTER TABLE "_s + pAlvo.Tabela + u" ALTER "_s + campo
                              + u" SET NOT NULL"_s);
        }
        if (!chaveAtual.isEmpty())
            executaAberto(u"ALTER TABLE "_s + pAlvo.Tabela + u" DROP CONSTRAINT "_s
                          + identificadorSql(chaveAtual));
        executaAberto(u"ALTER TABLE "_s + pAlvo.Tabela + u" ADD CONSTRAINT "_s + pAlvo.Nome
                      + u" PRIMARY KEY ("_s + listaCampos + u")"_s);
        ConfirmaTransacao(1);
    } catch (...) {
        CancelaTransacao(1);
        throw;
    }
}

void TUtilsAtualizaBD::AtualizaChavePrimariaRELPRFO()
{
    reconstroiChavePrimaria({u"RELPRFO"_s,
                             u"PK_RELPRFO"_s,
                             {u"CODPROD"_s, u"CODFORNEC"_s, u"PRINCIPAL"_s, u"CODPRODFORNEC"_s},
                             {u"CODPRODFORNEC"_s}});
}

void TUtilsAtualizaBD::AtualizaChavePrimariaCSOSN_PROD()
{
    reconstroiChavePrimaria({u"CSOSN_PROD"_s,
                             u"PK_CSOSN_PROD"_s,
                             {u"CODCSOSN"_s, u"CODPROD"_s, u"TIPOPESSOA"_s, u"OPERACAO"_s},
                             {u"TIPOPESSOA"_s, u"OPERACAO"_s}});
}

void TUtilsAtualizaBD::AtualizaChavePrimariaLIQRECEBERCONV()
{
    const TChaveAlvo alvo{u"LIQRECEBERCONV"_s,
                          u"PK_LIQRECEBERCONV"_s,
                          {u"CODEMPRESA"_s, u"ORDEMLIQRECEBER"_s, u"CONVENIO"_s, u"MATRICULA"_s},
                          {u"MATRICULA"_s}};
    try {
        if (ComparaChavePrimaria(alvo.Nome, alvo.Campos.join(u',')))
            return;
        reconstroiChavePrimaria(alvo);
        // Dialect 1: the literals of these bodies are written in double quotes.
        const QString novos = listaChaves(alvo.Campos, u"NEW."_s, u"\"\""_s);
        const QString antigos = listaChaves(alvo.Campos, u"OLD."_s, u"\"\""_s);
        auto chamada = [](const QString &pAcao, const QString &pChaves) {
            return u"BEGIN\r  EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL(\""_s + pAcao
                   + u"\", \"LIQRECEBERCONV\", "_s + pChaves + u");\rEND"_s;
        };
        const std::tuple<QString, int, QString> triggers[] = {
            {u"LIQRECEBERCONV_INC"_s, 1, chamada(u"I"_s, novos)},
            {u"LIQRECEBERCONV_ALT"_s, 3, chamada(u"A"_s, novos)},
            {u"LIQRECEBERCONV_EXC"_s, 5, chamada(u"E"_s, antigos)},
        };
        for (const auto &[nome, tipo, corpo] : triggers) {
            if (VerificaExistencia(nome, alvo.Tabela, 6))
                fbAtualizaTrigger(alvo.Tabela, nome, tipo, corpo);
        }
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        RegistraErro(u"Atualização Tabela LIQRECEBERCONV"_s, u"Exceção: "_s + mensagemDe(e));
        throw;
    }
}

void TUtilsAtualizaBD::AtualizaChavePrimariaSUBGRADE()
{
    try {
        fbCriaConstraint(u"PK"_s, u"PK_SUBGRADE"_s, u"CODSUBGRADE,TIPODIVISAO"_s, u"SUBGRADE"_s,
                         QString(), QString());
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        throw EBase(g_erroAtualizacao + u"\r"_s + mensagemDe(e));
    }
}

void TUtilsAtualizaBD::AtualizaChavePrimariaLOCALIZACAOESTOQUEFILIAL()
{
    const QString tabela = u"LOCALIZACAOESTOQUEFILIAL"_s;
    try {
        if (ComparaChavePrimaria(u"PK_LOCALIZACAOESTOQUEFILIAL"_s, u"ID_LOCALIZACAO, CODEMPRESA"_s)
            || !VerificaExistencia(QString(), tabela, 1))
            return;
        if (!VerificaExistencia(u"ID_LOCALIZACAO"_s, tabela, 2))
            fbAtualizaCampo(tabela, u"ID_LOCALIZACAO"_s, u"INTEIRO"_s, u"NOT NULL"_s, u"0"_s,
                            QString(), QString());
        // Numbered right before the key changes. Locations of active branches come first, in
        // branch and location order; the others follow, so that no two rows of a branch share
        // an identifier and the new key can be made.
        reconstroiChavePrimaria(
            {tabela, u"PK_LOCALIZACAOESTOQUEFILIAL"_s, {u"ID_LOCALIZACAO"_s, u"CODEMPRESA"_s}, {}},
            [this, &tabela] {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"SELECT L.CODEMPRESA, L.CODLOCALIZACAO FROM "_s + tabela
                        + u" L ORDER BY (SELECT COUNT(*) FROM FILIAIS F WHERE F.CODEMPRESA = "
                          u"L.CODEMPRESA AND F.FILIALATIVA = 'S') DESC, L.CODEMPRESA, "
                          u"L.CODLOCALIZACAO"_s);
                qry.Open();
                int contador = 0;
                for (; !qry.Eof(); qry.Next()) {
                    executaAberto(u"UPDATE "_s + tabela
                                      + u" SET ID_LOCALIZACAO = :ID WHERE CODEMPRESA = :CODEMPRESA "
                                        u"AND CODLOCALIZACAO = :CODLOCALIZACAO"_s,
                                  TCondicao()
                                      .Valor(u"ID"_s, ++contador)
                                      .Valor(u"CODEMPRESA"_s, qry.Fields(0).AsVariant())
                                      .Valor(u"CODLOCALIZACAO"_s, qry.Fields(1).AsVariant()));
                }
            });
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        throw EBase(g_erroAtualizacao + u"\r"_s + mensagemDe(e));
    }
}

void TUtilsAtualizaBD::AtualizaChavePrimariaNFSAIDIRESSARCIMENTOST()
{
    const QString tabela = u"NFSAIDIRESSARCIMENTOST"_s;
    try {
        if (ComparaChavePrimaria(u"PK_NFSAIDIRESSARCIMENTOST"_s, u"ID"_s)
            || !VerificaExistencia(QString(), tabela, 1))
            return;
        if (!VerificaExistencia(u"ID"_s, tabela, 2)) {
            // Nullable at first: the engine refuses a NOT NULL column without default on rows.
            ConfirmaTransacao(1);
            executaNaTransacao(u"ALTER TABLE "_s + tabela + u" ADD ID INTEIRO"_s);
        }
        int numerados = 0;
        reconstroiChavePrimaria({tabela, u"PK_NFSAIDIRESSARCIMENTOST"_s, {u"ID"_s}, {}}, [&] {
            static const QStringList chave = {u"CODEMPRESA"_s, u"NUMNF"_s,    u"SERIE"_s,
                                              u"CODPROD"_s,    u"CODGRADE"_s, u"CODITEM"_s};
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT "_s + chave.join(u", "_s) + u" FROM "_s + tabela);
            qry.Open();
            QStringList condicao;
            for (const QString &campo : chave)
                condicao << campo + u" = :"_s + campo;
            for (; !qry.Eof(); qry.Next()) {
                TCondicao valores;
                valores.Valor(u"ID"_s, ++numerados);
                for (int i = 0; i < chave.size(); ++i)
                    valores.Valor(chave.at(i), qry.Fields(i).AsVariant());
                executaAberto(u"UPDATE "_s + tabela + u" SET ID = :ID WHERE "_s
                                  + condicao.join(u" AND "_s),
                              valores);
            }
        });
        fbAtualizaGenerator(u"G_NFSAIDIRESSARCIMENTOST_ID"_s, numerados);
        fbAtualizaTrigger(tabela, u"NFSAIDIRESSARCIMENTOST_BI0"_s, 0,
                          u"BEGIN\r  IF ((NEW.ID IS NULL) OR (NEW.ID = 0)) THEN\r"
                          u"    NEW.ID = GEN_ID(G_NFSAIDIRESSARCIMENTOST_ID, 1);\rEND"_s);
    } catch (...) {
        CancelaTransacao(1);
        throw;
    }
}
