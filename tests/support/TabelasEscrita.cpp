#include "tests/support/TabelasEscrita.h"

#include "platform/EBase.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/TabelasLeitura.h"
#include "tests/support/TabelasNucleo.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, QString> &definicoes()
{
    static const QHash<QString, QString> tabelas = {
        {u"MOVIMEN"_s,
         u"CODEMPRESA VARCHAR(2), CONTACX VARCHAR(7), DC VARCHAR(1), DT_MOVIMENTO DATE, "
         "HISTORICO VARCHAR(70), NUMORD VARCHAR(12), VALORMOV DOUBLE PRECISION, NUMDOCORIG VARCHAR(12), "
         "LANCAVULSO VARCHAR(1), CODTURNO VARCHAR(2), CODEMPRESADESPESA VARCHAR(2), SIMULADO VARCHAR(1), "
         "CENTROCUSTO VARCHAR(7), USUARIO VARCHAR(10)"_s},
        {u"SALDOST"_s,
         u"CODEMPRESA VARCHAR(2), DATASALDO DATE, DATASDINICIAL DATE, SALDO DOUBLE PRECISION, "
         "SALDOINICIAL DOUBLE PRECISION"_s},
        {u"PERIODOCX"_s, u"CODEMPRESA VARCHAR(2), DATAINICIO DATE"_s},
        {u"MOVIBAN"_s,
         u"CODEMPRESA VARCHAR(2) NOT NULL, CODBANCO VARCHAR(4) NOT NULL, CODAGEN VARCHAR(5) NOT NULL, "
         "CONTA VARCHAR(15) NOT NULL, DATAMOV DATE NOT NULL, NUMORD VARCHAR(12) NOT NULL, "
         "TIPOLANC VARCHAR(3), NUMDOC VARCHAR(15), DC VARCHAR(1), VALORMOV DOUBLE PRECISION, "
         "CONCILIADO VARCHAR(1), LANCAVULSO VARCHAR(1), CODMOEDA VARCHAR(2), CC VARCHAR(7), "
         "NUMBORD VARCHAR(12), NUMORD2 VARCHAR(12), CTCONTAB INTEGER, HISTORICO VARCHAR(100), "
         "DATAHORA TIMESTAMP, CENTROCUSTO VARCHAR(7), NUMDOCORIG VARCHAR(12), "
         "CODEMPRESAORIGEM VARCHAR(2), REFDEPOSITO INTEGER, ROTINADEORIGEM VARCHAR(100), "
         "CONSTRAINT PK_MOVIBAN PRIMARY KEY (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD)"_s},
        {u"CONDPAG"_s,
         u"CODPRAZO VARCHAR(3), NUMPARCELAS INTEGER, VENCERNODIA INTEGER, CARENCIA INTEGER, "
         "PRAZO1 INTEGER, PRAZO2 INTEGER, PRAZO3 INTEGER, PRAZO4 INTEGER, PRAZO5 INTEGER, "
         "PRAZO6 INTEGER, PRAZO7 INTEGER, PRAZO8 INTEGER, PRAZO9 INTEGER, PRAZO10 INTEGER, "
         "PRAZO11 INTEGER, PRAZO12 INTEGER, PERCENT1 DOUBLE PRECISION, PERCENT2 DOUBLE PRECISION, "
         "PERCENT3 DOUBLE PRECISION, PERCENT4 DOUBLE PRECISION, PERCENT5 DOUBLE PRECISION, "
         "PERCENT6 DOUBLE PRECISION, PERCENT7 DOUBLE PRECISION, PERCENT8 DOUBLE PRECISION, "
         "PERCENT9 DOUBLE PRECISION, PERCENT10 DOUBLE PRECISION, PERCENT11 DOUBLE PRECISION, "
         "PERCENT12 DOUBLE PRECISION"_s},
        {u"VLMOEDA"_s, u"CODMOEDA VARCHAR(2), DATACOTACAO DATE, VALORCOTACAO DOUBLE PRECISION"_s},
        {u"IDENMOE"_s, u"CODMOEDA VARCHAR(2), MULTDIV VARCHAR(1)"_s},
        {u"PARAREC"_s,
         u"TIPODIASJUROS VARCHAR(1), TAXAJUROS DOUBLE PRECISION, CARENCIAJUROS INTEGER, "
         "JUROSVMDOLAR DOUBLE PRECISION, TIPOJUROS VARCHAR(1), USARDTMOV VARCHAR(1), SUGEREJUROS VARCHAR(1)"_s},
        {u"MVINTEG"_s,
         u"DT_MOVIMENTO TIMESTAMP, ACAO VARCHAR(1), TABELA VARCHAR(30), ALIAS VARCHAR(30), "
         "CHAVE VARCHAR(100), CAMPO1 VARCHAR(250), CAMPO2 VARCHAR(250), CAMPO3 VARCHAR(250), "
         "CAMPO4 VARCHAR(250), CAMPO5 VARCHAR(250), CAMPO6 BLOB SUB_TYPE 1"_s},
        {u"CONTACT"_s,
         u"CONTAREDU INTEGER NOT NULL, CONTAANAL VARCHAR(30), CODEMPRESA VARCHAR(2), "
         "DESCRICAO VARCHAR(60), NATLANCAMENTOS VARCHAR(1), NATSALDO VARCHAR(1), ANALSINT VARCHAR(1), "
         "GRAU INTEGER"_s},
        {u"INTCONTACTI"_s,
         u"CODCONTA VARCHAR(10), CODEMPRESA VARCHAR(2), TIPOCODCONTA VARCHAR(2), CONTAREDU VARCHAR(10), "
         "TABELA VARCHAR(30), CAMPO VARCHAR(30)"_s},
        {u"CONTSER"_s,
         u"NUMSERIE VARCHAR(35), CODPROD VARCHAR(6), CODEMPRESA VARCHAR(2), TIPOMOV VARCHAR(2), "
         "DOCUMENTO VARCHAR(20), CODIGOAGENTE VARCHAR(8), ULTIMOMOV INTEGER, MOVATUAL VARCHAR(1), "
         "ID_ITEM INTEGER"_s},
    };
    return tabelas;
}

// Read by the other routines too: one definition serves both.
const QStringList g_daLeitura = {u"PARACAD"_s, u"FERIADOS"_s, u"MOVIREC"_s};

} // namespace

void CriaTabelasEscrita(TBancoDeTeste &pBanco, const QStringList &pTabelas)
{
    QStringList comandos;
    for (const QString &tabela : pTabelas) {
        // The branches of the session's tables, with the posting period.
        if (tabela == u"FILIAIS"_s) {
            CriaTabelasNucleo(pBanco, {tabela});
            comandos << u"ALTER TABLE FILIAIS ADD LANCINICIO DATE, ADD LANCFIM DATE"_s;
            continue;
        }
        if (g_daLeitura.contains(tabela)) {
            CriaTabelasLeitura(pBanco, {tabela});
            continue;
        }
        const auto definicao = definicoes().constFind(tabela);
        if (definicao == definicoes().cend())
            throw EBase(u"Tabela sem definição de teste: "_s + tabela);
        comandos << u"CREATE TABLE "_s + tabela + u" ("_s + *definicao + u')';
    }
    pBanco.Executa(comandos);
}
