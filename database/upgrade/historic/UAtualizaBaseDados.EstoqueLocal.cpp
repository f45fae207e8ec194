#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"

using namespace Qt::StringLiterals;

void TAtualizaBaseDados::AtualizaProceduresEstoqueLocal()
{
    if (!UsaEstoqueLocal())
        return;
    struct TProcedimento
    {
        const char16_t *nome;
        const char16_t *contexto;
    };
    static const TProcedimento procedimentos[] = {
        {u"PRETORNAESTOQUELOCALANTERIOR",
         u"Falha ao atualizar Procedure PRetornaEstoqueLocalAnterior"},
        {u"PREPROCESSAMOVESTOQUELOCAL",
         u"Falha ao atualizar Procedure PReprocessaMovEstoqueLocal."},
        {u"PMOVIMENTAINVENTESTOQUELOCAL",
         u"Falha ao atualizar Procedure PMovimentaInventEstoqueLocal."},
        {u"PINICIAALTERAESTOQUELOCAL", u"Falha ao atualizar procedure PIniciaAlteraEstoqueLocal."},
        {u"PMOVIMENTAESTOQUELOCAL", u"Falha ao atualizar procedure PMovimentaEstoqueLocal"},
    };
    struct TGatilho
    {
        const char16_t *nome;
        int tipo; // as fbAtualizaTrigger counts: 0 before insert, 2 before update, 4 before delete
    };
    static const TGatilho gatilhos[] = {{u"MVGERAL_BI_MOVESTOQUELOCAL", 0},
                                        {u"MVGERAL_BU_MOVESTOQUELOCAL", 2},
                                        {u"MVGERAL_BD_MOVESTOQUELOCAL", 4}};
    try {
        if (!VerificaExistencia(u"G_SEQUENCIA_MOVESTOQUELOCAL"_s, {}, 7))
            executaNaTransacao(u"CREATE GENERATOR G_SEQUENCIA_MOVESTOQUELOCAL"_s);
        // New sequences come after every one already stored.
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT GEN_ID(G_SEQUENCIA_MOVESTOQUELOCAL, (SELECT COALESCE(MAX(SEQUENCIA), 0) "
                u"FROM MOVESTOQUELOCAL)) FROM PARATLM"_s);
        for (qry.Open(); !qry.Eof(); qry.Next()) {
        }
        qry.Close();
        for (const TProcedimento &procedimento : procedimentos)
            ExecutaSQL(TProceduresBanco::Texto(QString::fromUtf16(procedimento.nome)),
                       QString::fromUtf16(procedimento.contexto), false);
        for (const TGatilho &gatilho : gatilhos) {
            const QString nome = QString::fromUtf16(gatilho.nome);
            fbAtualizaTrigger(u"MVGERAL"_s, nome, gatilho.tipo,
                              TProceduresBanco::CorpoGatilho(nome));
        }
    } catch (const std::exception &e) {
        RegistraErro(u"AtualizaProceduresEstoqueLocal"_s,
                     u"Erro ao atualizar triggers e procedures de Estoque por Local: "_s
                         + mensagemDe(e));
    }
}
