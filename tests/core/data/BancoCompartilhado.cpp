#include "tests/core/data/BancoCompartilhado.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/PastaAplicacao.h"

using namespace Qt::StringLiterals;

TBancoCompartilhadoTest::TBancoCompartilhadoTest()
{
    PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
    TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
}

TBancoCompartilhadoTest::~TBancoCompartilhadoTest()
{
    TConexao::get().getConn().Fecha();
    PastaAplicacao::DefineCaminho(QString());
}

void TBancoCompartilhadoTest::criaEsquemaDeMovimento()
{
    // The parameters both movement procedures take.
    const QString parametrosMovimento =
        u"PCODEMPRESA VARCHAR(3), PCODPROD VARCHAR(20), PCODGRADE VARCHAR(10), "
        "PDT_MOVIMENTO DATE, PTIPOAGENTE CHAR(1), PCODIGOAGENTE VARCHAR(10), PTIPOMOV CHAR(2), "
        "PDOCUMENTO VARCHAR(20), PQUANTIDADE DOUBLE PRECISION, PPRECOCUSTO DOUBLE PRECISION, "
        "PPRECOVENDA DOUBLE PRECISION, PPRECOENTRADA DOUBLE PRECISION, PTURNO VARCHAR(5), "
        "PUNIDADESAIDA VARCHAR(6), PCONVERTER_QUANT_PRECO CHAR(1), PBAIXAR_OUTRO_PRODUTO CHAR(1), "
        "POPERACAO CHAR(1)"_s;
    banco.Executa({
        u"CREATE TABLE MVGERAL (CODEMPRESA VARCHAR(3), CODPROD VARCHAR(20), CODGRADE VARCHAR(10), "
        "DT_MOVIMENTO DATE, TIPOAGENTE CHAR(1), CODIGOAGENTE VARCHAR(10), TIPOMOV CHAR(2), "
        "DOCUMENTO VARCHAR(20), QUANTIDADE DOUBLE PRECISION, PRECOCUSTO DOUBLE PRECISION, "
        "PRECOVENDA DOUBLE PRECISION, PRECOENTRADA DOUBLE PRECISION, TURNO VARCHAR(5), "
        "UNIDADESAIDA VARCHAR(6), ID_ITEM INTEGER)"_s,
        u"CREATE PROCEDURE PGRAVA_MVGERAL_COM_ID ("_s + parametrosMovimento
            + u", PID_ITEM INTEGER) AS BEGIN "
              "IF (:POPERACAO = 'I') THEN INSERT INTO MVGERAL VALUES (:PCODEMPRESA, :PCODPROD, "
              ":PCODGRADE, "
              ":PDT_MOVIMENTO, :PTIPOAGENTE, :PCODIGOAGENTE, :PTIPOMOV, :PDOCUMENTO, :PQUANTIDADE, "
              ":PPRECOCUSTO, "
              ":PPRECOVENDA, :PPRECOENTRADA, :PTURNO, :PUNIDADESAIDA, :PID_ITEM); "
              "ELSE DELETE FROM MVGERAL WHERE CODPROD = :PCODPROD AND DOCUMENTO = :PDOCUMENTO AND "
              "ID_ITEM = :PID_ITEM; "
              "END"_s,
        u"CREATE PROCEDURE PGRAVA_MVGERAL ("_s + parametrosMovimento
            + u") AS BEGIN "
              "EXECUTE PROCEDURE PGRAVA_MVGERAL_COM_ID :PCODEMPRESA, :PCODPROD, :PCODGRADE, "
              ":PDT_MOVIMENTO, "
              ":PTIPOAGENTE, :PCODIGOAGENTE, :PTIPOMOV, :PDOCUMENTO, :PQUANTIDADE, :PPRECOCUSTO, "
              ":PPRECOVENDA, "
              ":PPRECOENTRADA, :PTURNO, :PUNIDADESAIDA, :PCONVERTER_QUANT_PRECO, "
              ":PBAIXAR_OUTRO_PRODUTO, "
              ":POPERACAO, 0; END"_s,
        // Converts a box of 12 into units when asked to.
        u"CREATE PROCEDURE PCONV_BAIXA_QUANT_PRECO_DESC (PCODPROD VARCHAR(20), PQUANTIDADE DOUBLE "
        u"PRECISION, "
        "PPRECO DOUBLE PRECISION, PDESCONTO DOUBLE PRECISION, PUNIDADESAIDA VARCHAR(6), PTIPOMOV "
        "CHAR(2), "
        "PCONVERTER_QUANT_PRECO_DESC CHAR(1), PBAIXAR_OUTRO_PRODUTO CHAR(1)) RETURNS (PSCODPROD "
        "VARCHAR(20), "
        "PSQUANTIDADE DOUBLE PRECISION, PSPRECO DOUBLE PRECISION, PSDESCONTO DOUBLE PRECISION, "
        "PSUNIDADESAIDA VARCHAR(6)) AS BEGIN PSCODPROD = :PCODPROD; PSQUANTIDADE = :PQUANTIDADE; "
        "PSPRECO = :PPRECO; PSDESCONTO = :PDESCONTO; PSUNIDADESAIDA = :PUNIDADESAIDA; "
        "IF (:PCONVERTER_QUANT_PRECO_DESC = 'S' AND :PUNIDADESAIDA = 'CX') THEN BEGIN "
        "PSQUANTIDADE = :PQUANTIDADE * 12; PSPRECO = :PPRECO / 12; PSDESCONTO = :PDESCONTO / 12; "
        "PSUNIDADESAIDA = 'UN'; END END"_s,
        u"CREATE GENERATOR G_NUMORD"_s,
        u"CREATE GENERATOR G_NLANCCTB"_s,
        u"CREATE GENERATOR G_NUMEROOC"_s,
        u"CREATE PROCEDURE GETNUMEROOC RETURNS (NUM INTEGER) AS BEGIN NUM = GEN_ID(G_NUMEROOC, 1); END"_s,
    });
}

void TBancoCompartilhadoTest::criaPedidoc()
{
    banco.Executa(
        u"CREATE TABLE PEDIDOC (CODEMPRESA VARCHAR(3) NOT NULL, TIPOPEDIDO CHAR(2) NOT NULL, "
        "CODPEDIDO VARCHAR(10) NOT NULL, FATURADO CHAR(1), OBSERVACAO BLOB SUB_TYPE 1)"_s);
}

int TBancoCompartilhadoTest::conta(const QString &pTabela, const QString &pCondicao)
{
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    TQueryBdeDbExpress qry(outra);
    qry.SQL(u"SELECT COUNT(*) AS N FROM "_s + pTabela
            + (pCondicao.isEmpty() ? QString() : u" WHERE "_s + pCondicao));
    qry.Open();
    return qry.FieldByName(u"N"_s).AsInteger();
}
