// The fiscal-printer steps 16.01 and 17.05: cashier shifts with their numbering, and the key of
// the order mirror table.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

void TAtualizaBaseDados::chavePrimariaRenomeada(const QString &pNome, const QString &pCampos,
                                                const QString &pTabela)
{
    const QString atual = RetornaNomePK(pTabela).trimmed();
    if (!atual.isEmpty() && atual != pNome)
        PExcluiConstraint(pTabela, atual);
    fbCriaConstraint(u"PK"_s, pNome, pCampos, pTabela);
}

void TAtualizaBaseDados::pAtualizaScriptecf1601(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script ECF 16.01"_s, TFormaErro::Silenciosa, [&] {
        campos(*this, {{u"PEDIDOI", u"ITEM", u"INTEIRO"},
                       {u"PEDIDOI", u"DATAINCLUSAO", u"DATA"},
                       {u"VENDPDV", u"VLRACRES", u"NUMERICO"},
                       {u"PEDIDOI", u"ACRESCIMOVLR", u"NUMERICO"},
                       {u"PARAMECF", u"ACRESCIMOITEM", u"VARCHAR1"},
                       {u"PARAMECF", u"CONTROLARTURNO", u"VARCHAR1"},
                       {u"ENCERRA", u"CONTROLE", u"VARCHAR15"},
                       {u"ENCERRA", u"CODTURNO", u"VARCHAR2"},
                       {u"ENCERRA", u"TOTALVENDA", u"NUMERICO"},
                       {u"MVTURNO", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"MVTURNO", u"DTMOVIMENTO", u"DATA", u"", true},
                       {u"MVTURNO", u"CODTURNO", u"CHAR2", u"", true},
                       {u"MVTURNO", u"CODVENDEDOR", u"VARCHAR4", u"", true},
                       {u"MVTURNO", u"HRABERTURA", u"VARCHAR8"},
                       {u"MVTURNO", u"HRFECHAMENTO", u"VARCHAR8"},
                       {u"MVTURNO", u"STATUS", u"VARCHAR1"},
                       {u"MVTURNO", u"DTFECHAMENTO", u"DATA"},
                       {u"MVTURNO", u"CONTROLE", u"VARCHAR15"},
                       {u"MVTURNO", u"DTTERMINO", u"DATA"},
                       {u"MVTURNO", u"HRTERMINO", u"VARCHAR8"},
                       {u"MVTURNO", u"NUMORD", u"VARCHAR15"},
                       {u"MVTURNO", u"NUMORD", u"VARCHAR15"},
                       {u"PARAPOSTO", u"TIPOARREDONDAMENTO", u"INTEIRO"},
                       {u"PARAPOSTO", u"BLOQCAIXADIA", u"VARCHAR1"}});
        chavePrimariaRenomeada(u"PK_MVTURNO"_s, u"CODEMPRESA,DTMOVIMENTO,CODTURNO,CODVENDEDOR"_s,
                               u"MVTURNO"_s);
        campos(*this, {{u"TURNOS", u"CODTURNO", u"CHAR2", u"", true},
                       {u"TURNOS", u"DESCRICAO", u"VARCHAR20"}});
        chavePrimariaRenomeada(u"PK_TURNOS"_s, u"CODTURNO"_s, u"TURNOS"_s);
        campos(*this, {{u"PARAMSPED", u"GRUPOLUBRIFICANTES", u"VARCHAR3"}});
        fbAtualizaGenerator(u"G_NUMORDTURNO"_s);
        ExecutaSQL(u"CREATE OR ALTER PROCEDURE PNUMORDTURNO\rRETURNS (NUM INTEGER)\rAS\rBEGIN\r"
                   u"  NUM = GEN_ID(G_NUMORDTURNO, 1);\r  SUSPEND;\rEND"_s,
                   QString(), false);
        fbAtualizaGenerator(u"G_CONTROLETURNO"_s);
        ExecutaSQL(u"CREATE OR ALTER PROCEDURE PCONTROLETURNO\rRETURNS (NUM INTEGER)\rAS\rBEGIN\r"
                   u"  NUM = GEN_ID(G_CONTROLETURNO, 1);\r  SUSPEND;\rEND"_s,
                   QString(), false);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1705(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script ECF 17.05"_s, TFormaErro::Silenciosa, [&] {
        // The mirror tables come with the fiscal-printer step 15.06; a database without them
        // has no order mirror to key.
        if (VerificaExistencia(QString(), u"ESPELHOPEDIDOC"_s, 1))
            fbCriaConstraint(u"PK"_s, u"PK_ESPELHOPEDIDOC"_s, u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO"_s,
                             u"ESPELHOPEDIDOC"_s);
        campos(*this, {{u"PDVFISC", u"NUMSERIEDESCRIPTOGRAFADO", u"VARCHAR80"}});
    });
}
