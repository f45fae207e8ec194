// Seed-data operations of TUtilsAtualizaBD: rows of any table, PARADIV keys, report columns,
// training videos, a user's password and the offline-integration switch.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

using namespace Qt::StringLiterals;

namespace {
QString simNao(bool pValor)
{
    return pValor ? u"S"_s : u"N"_s;
}

QString colunaParaDiv(const QString &pTipo)
{
    static const std::pair<const char16_t *, const char16_t *> colunas[] = {
        {u"S", u"CAMPOSTRING"}, {u"C", u"CAMPOCHAR"},    {u"D", u"CAMPODATE"},
        {u"F", u"CAMPOFLOAT"},  {u"I", u"CAMPOINTEGER"}, {u"B", u"CAMPOBLOB"}};
    for (const auto &[tipo, coluna] : colunas) {
        if (pTipo == QStringView(tipo))
            return QString::fromUtf16(coluna);
    }
    throw EBase(u"Tipo de parâmetro inválido: \"%1\"."_s.arg(pTipo));
}
} // namespace

bool TUtilsAtualizaBD::fbAtualizaDados(const QString &pOperacao, const QString &pTabela,
                                       const QString &pCampos, const TCondicao &pValoresOuCondicao)
{
    InformaProgresso(u"Atualizando Dados na Tabela "_s + pTabela, 1);
    // The switch goes back to what it was, so a routine that holds it on around a bulk rewrite
    // is not turned off halfway.
    const std::optional<QVariant> integracaoAnterior = valorIntegracao();
    PTrataIntegracao(1);
    try {
        registrando(u"fbAtualizaDados:"_s + pTabela, [&] {
            const QString tabela = identificadorSql(pTabela);
            const QString fragmento = pValoresOuCondicao.Fragmento();
            const bool comFragmento = !fragmento.trimmed().isEmpty();
            if (pOperacao == u"A"_s) {
                encerraAntesDeDesligarTriggers(tabela);
                try {
                    PAtivaTriggers(tabela, false);
                    registrando(u"fbAtualizaDados/UPDATE TAB:"_s + pTabela, [&] {
                        executaNaTransacao(
                            u"UPDATE "_s + tabela + u" SET "_s + pCampos
                                + (comFragmento ? u" WHERE "_s + fragmento : QString()),
                            pValoresOuCondicao);
                    });
                } catch (...) {
                    PAtivaTriggers(tabela, true);
                    throw;
                }
                PAtivaTriggers(tabela, true);
            } else if (pOperacao == u"I"_s) {
                const QString campos = camposDaLista(pCampos).join(u',');
                const bool consulta = comFragmento && fragmento.left(6) == u"SELECT"_s;
                registrando(u"fbAtualizaDados/INSERT TAB:"_s + pTabela, [&] {
                    executaNaTransacao(
                        u"INSERT INTO "_s + tabela + u"("_s + campos + u") "_s
                            + (consulta ? fragmento : u"VALUES ("_s + fragmento + u")"_s),
                        pValoresOuCondicao);
                });
            } else {
                registrando(u"fbAtualizaDados/DELETE TAB:"_s + pTabela, [&] {
                    executaNaTransacao(u"DELETE FROM "_s + tabela
                                           + (comFragmento ? u" WHERE "_s + fragmento : QString()),
                                       pValoresOuCondicao);
                });
            }
        });
    } catch (...) {
        restauraIntegracao(integracaoAnterior);
        throw;
    }
    restauraIntegracao(integracaoAnterior);
    return true;
}

void TUtilsAtualizaBD::encerraAntesDeDesligarTriggers(const QString &pTabela)
{
    // The engine applies the switch at commit: an update in the transaction that switched the
    // triggers off would still fire them. This object's open work commits first, as every base
    // operation commits as it goes; someone else's transaction cannot be ended here.
    while (encerraTransacao(true)) {
    }
    if (vConexao.EmTransacao())
        throw EBase(u"Os gatilhos da tabela %1 não podem ser desligados dentro de uma transação "
                    u"em andamento."_s.arg(pTabela));
}

std::optional<QVariant> TUtilsAtualizaBD::valorIntegracao()
{
    if (!VerificaExistencia(u"INTEGGERAL"_s, u"PARATLM"_s, 2))
        return std::nullopt;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 INTEGGERAL FROM PARATLM"_s);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    return qry.Fields(0).AsVariant();
}

void TUtilsAtualizaBD::restauraIntegracao(const std::optional<QVariant> &pValor)
{
    if (!pValor) {
        PTrataIntegracao(0);
        return;
    }
    gravaIntegracao(*pValor);
}

void TUtilsAtualizaBD::PTrataIntegracao(int pValor)
{
    if (!VerificaExistencia(u"INTEGGERAL"_s, u"PARATLM"_s, 2))
        return;
    gravaIntegracao(pValor);
}

void TUtilsAtualizaBD::gravaIntegracao(const QVariant &pValor)
{
    registrando(u"PTrataIntegracao TAB: ParaTlm"_s, [&] {
        executaNaTransacao(u"UPDATE PARATLM SET INTEGGERAL = :VALOR"_s,
                           TCondicao().Valor(u"VALOR"_s, pValor));
    });
}

void TUtilsAtualizaBD::AtualizaParaDiv(const QString &pIdDescricao, const QString &pTipo,
                                       const QString &pValor, bool pSobrescreve)
{
    const QString coluna = colunaParaDiv(pTipo);
    if (VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIV"_s, 10, pIdDescricao)) {
        // An existing key keeps the value the site gave it unless the step overwrites it.
        if (pSobrescreve)
            fbAtualizaDados(u"A"_s, u"PARADIV"_s, coluna + u" = :VALOR"_s,
                            TCondicao(u"ID_DESCRICAO=:ID"_s)
                                .Valor(u"VALOR"_s, pValor)
                                .Valor(u"ID"_s, pIdDescricao));
        return;
    }
    fbAtualizaDados(u"I"_s, u"PARADIV"_s, u"ID_DESCRICAO,TIPO,"_s + coluna,
                    TCondicao(u":ID, :TIPO, :VALOR"_s)
                        .Valor(u"ID"_s, pIdDescricao)
                        .Valor(u"TIPO"_s, pTipo)
                        .Valor(u"VALOR"_s, pValor));
}

bool TUtilsAtualizaBD::AtualizaVarCoRel(const QString &pTabela, const QString &pCampo,
                                        const QString &pNomeForm, const QString &pDescricao,
                                        int pTamanho, const QString &pMascara, bool pCalculado,
                                        const QString &pFormula, bool pTotalCol)
{
    const QString nomeForm = pNomeForm.toUpper();
    qint64 existentes = 0;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(
            u"SELECT COUNT(*) FROM VARCOREL WHERE TABELA = :TABELA AND CAMPO = :CAMPO AND NOMEFORM = :NOMEFORM"_s);
        qry.ParamByName(u"TABELA"_s).AsString(pTabela);
        qry.ParamByName(u"CAMPO"_s).AsString(pCampo);
        qry.ParamByName(u"NOMEFORM"_s).AsString(nomeForm);
        qry.Open();
        existentes = qry.Fields(0).AsLargeInt();
    }
    // The same values serve the update and the insert, each with its own fragment.
    auto comValores = [&](const QString &pFragmento) {
        TCondicao condicao(pFragmento);
        condicao.Valor(u"TABELA"_s, pTabela)
            .Valor(u"CAMPO"_s, pCampo)
            .Valor(u"NOMEFORM"_s, nomeForm)
            .Valor(u"DESCRICAO"_s, pDescricao)
            .Valor(u"TAMANHO"_s, pTamanho)
            .Valor(u"MASCARA"_s, pMascara)
            .Valor(u"CALCULADO"_s, simNao(pCalculado))
            .Valor(u"FORMULA"_s, pFormula)
            .Valor(u"TOTALCOL"_s, simNao(pTotalCol));
        return condicao;
    };
    if (existentes >= 1) {
        // The selection flags and orders belong to the user's configuration: left as they are.
        fbAtualizaDados(
            u"A"_s, u"VARCOREL"_s,
            u"DESCRICAO = :DESCRICAO, TAMANHO = :TAMANHO, MASCARA = :MASCARA, "
            u"CALCULADO = :CALCULADO, FORMULA = :FORMULA, TOTALCOL = :TOTALCOL"_s,
            comValores(u"TABELA = :TABELA AND CAMPO = :CAMPO AND NOMEFORM = :NOMEFORM"_s));
        return false;
    }
    fbAtualizaDados(u"I"_s, u"VarCoRel"_s,
                    u"OrdPad, Tabela, Campo, NomeForm, Descricao, Ordem, Padrao, Selecionado, "
                    u"Tamanho, Mascara, Calculado, Formula, TotalCol"_s,
                    comValores(u"999, :TABELA, :CAMPO, :NOMEFORM, :DESCRICAO, 999, 'N', 'N', "
                               u":TAMANHO, :MASCARA, :CALCULADO, :FORMULA, :TOTALCOL"_s));
    return true;
}

void TUtilsAtualizaBD::AtualizaVideoTreinamento(const QString &pNomeForm, const QString &pUrlVideo)
{
    InformaProgresso(u"Atualizando Vídeos Treinamento "_s + pNomeForm, 1);
    ExecutaSQL(u"UPDATE OR INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES "
               u"(:NOME_FORM, :URL_VIDEO) MATCHING (NOME_FORM)"_s,
               u"Erro ao atualizar tabela \"VIDEOS_TREINAMENTO\""_s, true,
               TCondicao().Valor(u"NOME_FORM"_s, pNomeForm).Valor(u"URL_VIDEO"_s, pUrlVideo));
}

void TUtilsAtualizaBD::AlteraSenhaUsuario(const QString &pEmpresa, const QString &pUsuario,
                                          const QString &pSenha)
{
    if (pEmpresa.left(15).toUpper() == u"KOV DOZUDIRUDOR"_s)
        return;
    registrando(u"MUDA SENHA ADMIN"_s, [&] {
        executaNaTransacao(u"Update CADUSUA Set SENHA =:SENHA  Where USUARIO =:USUARIO "_s,
                           TCondicao().Valor(u"SENHA"_s, pSenha).Valor(u"USUARIO"_s, pUsuario));
    });
}

bool TUtilsAtualizaBD::UsaEstoqueLocal()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CONTESTOQUELOCAL FROM PARATLM"_s);
    qry.Open();
    return !qry.IsEmpty() && qry.Fields(0).AsInteger() > 0;
}
