// The fiscal-printer step 15.06: the stock at the last Z reduction, the mirror tables holding
// the digest of each protected record, the items of sales documents received as text, and the
// procedures through which an outside point of sale writes its registers into the database.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/ui/uMessageUtil.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
// The mirror tables: their key columns (all NOT NULL, the key in this order), then the digest.
const TCampo g_chavesEspelho[] = {
    {u"ESPELHODEMAISDOCUMENTOSECF", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHODEMAISDOCUMENTOSECF", u"MAQUINA", u"VARCHAR4", u"", true},
    {u"ESPELHODEMAISDOCUMENTOSECF", u"NUMSERIE", u"VARCHAR30", u"", true},
    {u"ESPELHODEMAISDOCUMENTOSECF", u"DATAMOVIMENTO", u"DATA", u"", true},
    {u"ESPELHODEMAISDOCUMENTOSECF", u"COO", u"INTEIRO", u"0", true},
    {u"ESPELHODAVTXT", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHODAVTXT", u"CODDAV", u"VARCHAR8", u"", true},
    {u"ESPELHODETALHEREDUCOESZ", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHODETALHEREDUCOESZ", u"MAQUINA", u"VARCHAR4", u"", true},
    {u"ESPELHODETALHEREDUCOESZ", u"NUMSERIE", u"VARCHAR30", u"", true},
    {u"ESPELHODETALHEREDUCOESZ", u"DATAMOVIMENTO", u"DATA", u"", true},
    {u"ESPELHODETALHEREDUCOESZ", u"SEQUENCIA", u"INTEIRO", u"0", true},
    {u"ESPELHOENCERRA", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOENCERRA", u"PDV", u"CHAR4", u"", true},
    {u"ESPELHOENCERRA", u"CUPOM", u"CHAR6", u"", true},
    {u"ESPELHOESTOQUEULTIMAREDZ", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOESTOQUEULTIMAREDZ", u"CODPROD", u"VARCHAR6", u"", true},
    {u"ESPELHOESTOQUEULTIMAREDZ", u"CODGRADE", u"VARCHAR4", u"", true},
    {u"ESPELHOPDVFISC", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOPDVFISC", u"MAQUINA", u"VARCHAR3", u"", true},
    {u"ESPELHOPEDIDOC", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOPEDIDOC", u"TIPOPEDIDO", u"CHAR2", u"", true},
    {u"ESPELHOPEDIDOC", u"CODPEDIDO", u"CHAR8", u"", true},
    {u"ESPELHOPRODUTODETALHE", u"CODPROD", u"VARCHAR6", u"", true},
    {u"ESPELHOREDUCOESZ", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOREDUCOESZ", u"MAQUINA", u"VARCHAR4", u"", true},
    {u"ESPELHOREDUCOESZ", u"NUMSERIE", u"VARCHAR30", u"", true},
    {u"ESPELHOREDUCOESZ", u"DATAMOVIMENTO", u"DATA", u"", true},
    {u"ESPELHOSANGRIA", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOSANGRIA", u"CODSANGRIA", u"CHAR5", u"", true},
    {u"ESPELHOSANGRIA", u"USUARIO", u"CHAR10", u"", true},
    {u"ESPELHOVENDPDV", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOVENDPDV", u"CODPROD", u"VARCHAR6", u"", true},
    {u"ESPELHOVENDPDV", u"CODGRADE", u"VARCHAR4", u"0000", true},
    {u"ESPELHOVENDPDV", u"PDV", u"VARCHAR4", u"", true},
    {u"ESPELHOVENDPDV", u"CUPOM", u"VARCHAR6", u"", true},
    {u"ESPELHOVENDPDV", u"ITEM", u"CHAR3", u"", true},
    {u"ESPELHOPEDIDOI", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ESPELHOPEDIDOI", u"TIPOPEDIDO", u"VARCHAR2", u"", true},
    {u"ESPELHOPEDIDOI", u"CODPEDIDO", u"VARCHAR8", u"", true},
    {u"ESPELHOPEDIDOI", u"CODPROD", u"VARCHAR6", u"", true},
    {u"ESPELHOPEDIDOI", u"CODGRADE", u"GRADE", u"", true},
    {u"ESPELHOPEDIDOI", u"SEQUENCIA", u"INTEIRO", u"0", true},
};

/// Each mirror table in the order above: key columns, digest, key.
void criaEspelhos(TAtualizaBaseDados &pAtualizacao)
{
    QStringList ordem;
    for (const TCampo &c : g_chavesEspelho)
        if (!ordem.contains(QString::fromUtf16(c.tabela)))
            ordem << QString::fromUtf16(c.tabela);
    for (const QString &tabela : ordem) {
        QStringList chave;
        for (const TCampo &c : g_chavesEspelho)
            if (tabela == QString::fromUtf16(c.tabela)) {
                campos(pAtualizacao, {c});
                chave << QString::fromUtf16(c.campo);
            }
        pAtualizacao.fbGaranteCampo(tabela, u"MD5"_s, u"VARCHAR32"_s,
                                    TUtilsAtualizaBD::TNulidade::Manter);
        if (tabela == u"ESPELHOENCERRA"_s)
            campos(pAtualizacao, {{u"ESPELHOENCERRA", u"MD5R7", u"VARCHAR32"}});
        pAtualizacao.PGaranteChavePrimaria(tabela, u"PK_"_s + tabela, chave.join(u','));
    }
}

// The point of sale sends its registers through these; a value not given (NULL or blank) leaves
// the stored one as it is.
const char16_t *const g_procedimentos[] = {
    u"CREATE OR ALTER PROCEDURE PGRAVACLIENTE (\r"
    u"    PCODEMPRESA VARCHAR(2), PCODCLIENTE CHAR(8), PNOME VARCHAR(60), PFANTASIA VARCHAR(50),\r"
    u"    PENDERECO VARCHAR(60), PBAIRRO VARCHAR(30), PCODCIDADE CHAR(5), PUF CHAR(2),\r"
    u"    PCEP VARCHAR(8), PENDPRIENTREGA CHAR(1), PCGCCPF VARCHAR(15), PIERG VARCHAR(15),\r"
    u"    PTIPOPESSOA CHAR(1), PCONTATO VARCHAR(10), PFONE VARCHAR(15),\r"
    u"    PLIMITECREDITO DOUBLE PRECISION, PBLOQUEADO CHAR(1))\r"
    u"AS\r"
    u"DECLARE VARIABLE VMODO VARCHAR(1);\r"
    u"DECLARE VARIABLE VQTDE INTEGER;\r"
    u"DECLARE VARIABLE VNUMERO INTEGER;\r"
    u"DECLARE VARIABLE VCODIGO VARCHAR(8);\r"
    u"BEGIN\r"
    u"  SELECT FIRST 1 CODCLIENTEEMP FROM PARACAD INTO :VMODO;\r"
    u"  SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE INTO :VQTDE;\r"
    u"  VCODIGO = PCODCLIENTE;\r"
    u"  IF (VQTDE > 0) THEN\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PNOME), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET NOME = :PNOME WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PFANTASIA), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET NOMEFANTASIA = :PFANTASIA WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PENDERECO), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET ENDERECO = :PENDERECO WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PBAIRRO), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET BAIRRO = :PBAIRRO WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PCODCIDADE), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET CODCIDADE = :PCODCIDADE WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PUF), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET ESTADO = :PUF WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PCEP), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET CEP = :PCEP WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PCGCCPF), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET CGCCPF = :PCGCCPF WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PIERG), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET INSCEST = :PIERG WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PTIPOPESSOA), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET PESSOA_FJ = :PTIPOPESSOA WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PCONTATO), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET CONTATO = :PCONTATO WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PFONE), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET FONE = :PFONE WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (PLIMITECREDITO IS NOT NULL) THEN\r"
    u"      UPDATE CLIENTE SET LIMITECREDITO = :PLIMITECREDITO WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PBLOQUEADO), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET CLIBLOQUEADO = :PBLOQUEADO WHERE CODCLIENTE = :VCODIGO;\r"
    u"  END\r"
    u"  ELSE\r"
    u"  BEGIN\r"
    u"    IF (VMODO IS NOT NULL AND VMODO <> \"M\") THEN\r"
    u"    BEGIN\r"
    u"      SELECT MAX(NUMEROCLIENTES) FROM NCLIENTE WHERE CODEMPRESA = :PCODEMPRESA\r"
    u"        INTO :VNUMERO;\r"
    u"      VNUMERO = COALESCE(VNUMERO, 0) + 1;\r"
    u"      VCODIGO = VNUMERO;\r"
    u"      UPDATE OR INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES)\r"
    u"        VALUES (:PCODEMPRESA, :VNUMERO) MATCHING (CODEMPRESA);\r"
    u"    END\r"
    u"    INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, ENDERECO, BAIRRO, CODCIDADE,\r"
    u"      ESTADO, CEP, CGCCPF, INSCEST, PESSOA_FJ, CONTATO, FONE, LIMITECREDITO,\r"
    u"      CLIBLOQUEADO)\r"
    u"    VALUES (:VCODIGO, :PNOME, :PFANTASIA, :PENDERECO, :PBAIRRO, :PCODCIDADE, :PUF, :PCEP,\r"
    u"      :PCGCCPF, :PIERG, :PTIPOPESSOA, :PCONTATO, :PFONE, :PLIMITECREDITO, :PBLOQUEADO);\r"
    u"  END\r"
    u"  IF (PENDPRIENTREGA = \"S\") THEN\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PENDERECO), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET ENDERECOENT = :PENDERECO WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PBAIRRO), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET BAIRROENT = :PBAIRRO WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PCODCIDADE), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET CODCIDADEENT = :PCODCIDADE WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PUF), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET ESTADOENT = :PUF WHERE CODCLIENTE = :VCODIGO;\r"
    u"    IF (COALESCE(TRIM(PCEP), \"\") <> \"\") THEN\r"
    u"      UPDATE CLIENTE SET CEPENT = :PCEP WHERE CODCLIENTE = :VCODIGO;\r"
    u"  END\r"
    u"  SUSPEND;\r"
    u"END",

    u"CREATE OR ALTER PROCEDURE PGRAVAUF (PUF CHAR(2), PICMS DOUBLE PRECISION)\r"
    u"AS\r"
    u"BEGIN\r"
    u"  IF (EXISTS (SELECT 1 FROM ESTADOS WHERE ESTADO = :PUF)) THEN\r"
    u"    UPDATE ESTADOS SET ALIQICM = :PICMS WHERE ESTADO = :PUF;\r"
    u"  ELSE\r"
    u"    INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES (:PUF, :PICMS);\r"
    u"  SUSPEND;\r"
    u"END",

    // A new city is numbered after the greatest numeric code: text codes compare "9" above "10".
    u"CREATE OR ALTER PROCEDURE PGRAVACIDADE (PCODCIDADE VARCHAR(5), PNOMECIDADE VARCHAR(30),\r"
    u"    PUF CHAR(2), PCODMUNICIPIO VARCHAR(7))\r"
    u"AS\r"
    u"DECLARE VARIABLE VNUMERO INTEGER;\r"
    u"BEGIN\r"
    u"  IF (EXISTS (SELECT 1 FROM CIDADES WHERE CODCIDADE = :PCODCIDADE)) THEN\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PNOMECIDADE), \"\") <> \"\") THEN\r"
    u"      UPDATE CIDADES SET CIDADE = :PNOMECIDADE WHERE CODCIDADE = :PCODCIDADE;\r"
    u"    IF (COALESCE(TRIM(PUF), \"\") <> \"\") THEN\r"
    u"      UPDATE CIDADES SET ESTADO = :PUF WHERE CODCIDADE = :PCODCIDADE;\r"
    u"  END\r"
    u"  ELSE\r"
    u"  BEGIN\r"
    u"    SELECT MAX(CAST(TRIM(CODCIDADE) AS INTEGER)) FROM CIDADES\r"
    u"     WHERE TRIM(CODCIDADE) SIMILAR TO \"[0-9]+\" INTO :VNUMERO;\r"
    u"    VNUMERO = COALESCE(VNUMERO, 0) + 1;\r"
    u"    INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO)\r"
    u"    VALUES (:VNUMERO, :PNOMECIDADE, :PUF, :PCODMUNICIPIO);\r"
    u"  END\r"
    u"  SUSPEND;\r"
    u"END",

    u"CREATE OR ALTER PROCEDURE PGRAVASUBGRUPOPROD (PCODGRUPO VARCHAR(3), PCODSUBGRUPO "
    u"VARCHAR(3),\r"
    u"    PDESCRICAO VARCHAR(30))\r"
    u"AS\r"
    u"DECLARE VARIABLE VNUMERO INTEGER;\r"
    u"DECLARE VARIABLE VCODIGO VARCHAR(3);\r"
    u"BEGIN\r"
    u"  IF (EXISTS (SELECT 1 FROM SUBGRUP WHERE CODGRUPO = :PCODGRUPO AND CODSUBGRUPO = "
    u":PCODSUBGRUPO)) THEN\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PDESCRICAO), \"\") <> \"\") THEN\r"
    u"      UPDATE SUBGRUP SET DESCRICAO = :PDESCRICAO\r"
    u"       WHERE CODGRUPO = :PCODGRUPO AND CODSUBGRUPO = :PCODSUBGRUPO;\r"
    u"  END\r"
    u"  ELSE\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PCODSUBGRUPO), \"\") <> \"\" AND PCODGRUPO IS NOT NULL) THEN\r"
    u"      VCODIGO = PCODSUBGRUPO;\r"
    u"    ELSE\r"
    u"    BEGIN\r"
    u"      SELECT MAX(CAST(TRIM(CODSUBGRUPO) AS INTEGER)) FROM SUBGRUP\r"
    u"       WHERE CODGRUPO = :PCODGRUPO AND TRIM(CODSUBGRUPO) SIMILAR TO \"[0-9]+\"\r"
    u"        INTO :VNUMERO;\r"
    u"      VNUMERO = COALESCE(VNUMERO, 0) + 1;\r"
    u"      VCODIGO = LPAD(CAST(VNUMERO AS VARCHAR(9)), 3, \"0\");\r"
    u"    END\r"
    u"    INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO)\r"
    u"    VALUES (:PCODGRUPO, :VCODIGO, :PDESCRICAO);\r"
    u"  END\r"
    u"  SUSPEND;\r"
    u"END",

    u"CREATE OR ALTER PROCEDURE PGRAVAGRUPOPROD (PCODGRUPO VARCHAR(3), PDESCRICAO VARCHAR(30))\r"
    u"AS\r"
    u"DECLARE VARIABLE VNUMERO INTEGER;\r"
    u"DECLARE VARIABLE VCODIGO VARCHAR(3);\r"
    u"BEGIN\r"
    u"  IF (EXISTS (SELECT 1 FROM GRUPROD WHERE CODGRUPO = :PCODGRUPO)) THEN\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PDESCRICAO), \"\") <> \"\") THEN\r"
    u"      UPDATE GRUPROD SET DESCRICAO = :PDESCRICAO WHERE CODGRUPO = :PCODGRUPO;\r"
    u"  END\r"
    u"  ELSE\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PCODGRUPO), \"\") <> \"\") THEN\r"
    u"      VCODIGO = PCODGRUPO;\r"
    u"    ELSE\r"
    u"    BEGIN\r"
    u"      SELECT MAX(CAST(TRIM(CODGRUPO) AS INTEGER)) FROM GRUPROD\r"
    u"       WHERE TRIM(CODGRUPO) SIMILAR TO \"[0-9]+\" INTO :VNUMERO;\r"
    u"      VNUMERO = COALESCE(VNUMERO, 0) + 1;\r"
    u"      VCODIGO = LPAD(CAST(VNUMERO AS VARCHAR(9)), 3, \"0\");\r"
    u"    END\r"
    u"    INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES (:VCODIGO, :PDESCRICAO);\r"
    u"  END\r"
    u"  SUSPEND;\r"
    u"END",

    // A new product sent without a code ("" or "000000") is numbered after the greatest numeric
    // code, six digits: codes beginning with P or S belong to other numberings.
    u"CREATE OR ALTER PROCEDURE PGRAVAPRODUTO (PREFERENCIA VARCHAR(16), PDESCRICAO VARCHAR(50),\r"
    u"    PGRUPO VARCHAR(3), PSUBGRUPO VARCHAR(3), PICMS DOUBLE PRECISION,\r"
    u"    PBASEICMS DOUBLE PRECISION, PSUBSTRIB CHAR(1), PCOMISSAO DOUBLE PRECISION,\r"
    u"    PUNIDADE VARCHAR(4), PVALOR DOUBLE PRECISION, PLUCROST DOUBLE PRECISION,\r"
    u"    PCODPROD VARCHAR(6), PICMSECF DOUBLE PRECISION, PISS DOUBLE PRECISION, PCST "
    u"VARCHAR(3),\r"
    u"    PTIPOPROD CHAR(1), PCONTROLELOTE CHAR(1), PCLASSFISC VARCHAR(20), PFARMAPOP CHAR(1))\r"
    u"AS\r"
    u"DECLARE VARIABLE VCLASFIS VARCHAR(4);\r"
    u"DECLARE VARIABLE VNUMERO INTEGER;\r"
    u"DECLARE VARIABLE VCODPROD VARCHAR(6);\r"
    u"BEGIN\r"
    u"  IF (COALESCE(TRIM(PCLASSFISC), \"\") <> \"\") THEN\r"
    u"    SELECT FIRST 1 CODCLASFIS FROM CLASFISC WHERE CODNBM = :PCLASSFISC INTO :VCLASFIS;\r"
    u"  IF (EXISTS (SELECT 1 FROM PRODUTO WHERE CODPROD = :PCODPROD)) THEN\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PREFERENCIA), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET REFERENCIA = :PREFERENCIA WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PDESCRICAO), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET DESCRICAO = :PDESCRICAO WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PGRUPO), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET CODGRUPO = :PGRUPO WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PSUBGRUPO), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET CODSUBGRUPO = :PSUBGRUPO WHERE CODPROD = :PCODPROD;\r"
    u"    IF (PICMS IS NOT NULL) THEN\r"
    u"      UPDATE PRODUTO SET ALIQICMSREG00 = :PICMS WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PSUBSTRIB), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET SUBSTRIB = :PSUBSTRIB WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PUNIDADE), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET UNIDADESAIDA = :PUNIDADE WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PCST), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET CODTRIBUT00 = :PCST WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PTIPOPROD), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET TIPOPROD = :PTIPOPROD WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PCONTROLELOTE), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET CONTROLELOTE = :PCONTROLELOTE WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PFARMAPOP), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET FARMACIAPOPULAR = :PFARMAPOP WHERE CODPROD = :PCODPROD;\r"
    u"    IF (PCOMISSAO > 0) THEN\r"
    u"      UPDATE PRODUTO SET COMISSAO = :PCOMISSAO WHERE CODPROD = :PCODPROD;\r"
    u"    IF (PVALOR > 0) THEN\r"
    u"      UPDATE PRODUTO SET PRECO = :PVALOR WHERE CODPROD = :PCODPROD;\r"
    u"    IF (PLUCROST > 0) THEN\r"
    u"      UPDATE PRODUTO SET LUCROSUBSTRIB = :PLUCROST WHERE CODPROD = :PCODPROD;\r"
    u"    IF (PICMSECF > 0) THEN\r"
    u"      UPDATE PRODUTO SET ALIQICMSPDV = :PICMSECF WHERE CODPROD = :PCODPROD;\r"
    u"    IF (PISS > 0) THEN\r"
    u"      UPDATE PRODUTO SET ALIQISS = :PISS WHERE CODPROD = :PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PCLASSFISC), \"\") <> \"\") THEN\r"
    u"      UPDATE PRODUTO SET CODCLASFIS = :VCLASFIS WHERE CODPROD = :PCODPROD;\r"
    u"  END\r"
    u"  ELSE\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PCLASSFISC), \"\") = \"\") THEN\r"
    u"      VCLASFIS = \"\";\r"
    u"    VCODPROD = PCODPROD;\r"
    u"    IF (COALESCE(TRIM(PCODPROD), \"\") IN (\"\", \"000000\")) THEN\r"
    u"    BEGIN\r"
    u"      SELECT MAX(CAST(TRIM(CODPROD) AS INTEGER)) FROM PRODUTO\r"
    u"       WHERE TRIM(CODPROD) SIMILAR TO \"[0-9]+\" INTO :VNUMERO;\r"
    u"      VCODPROD = LPAD(CAST(COALESCE(VNUMERO, 0) + 1 AS VARCHAR(9)), 6, \"0\");\r"
    u"    END\r"
    u"    INSERT INTO PRODUTO (REFERENCIA, DESCRICAO, CODGRUPO, CODSUBGRUPO, ALIQICMSREG00,\r"
    u"      BASEICMSREG00, SUBSTRIB, COMISSAO, UNIDADESAIDA, UNIDADEENT, PRECO, LUCROSUBSTRIB,\r"
    u"      CODPROD, ATIVO, ALIQICMSPDV, ALIQISS, CODTRIBUT00, TIPOPROD, CONTROLELOTE, "
    u"CODCLASFIS)\r"
    u"    VALUES (:PREFERENCIA, :PDESCRICAO, :PGRUPO, :PSUBGRUPO, :PICMS, :PBASEICMS, "
    u":PSUBSTRIB,\r"
    u"      :PCOMISSAO, :PUNIDADE, :PUNIDADE, :PVALOR, :PLUCROST, :VCODPROD, \"S\", :PICMSECF,\r"
    u"      :PISS, :PCST, :PTIPOPROD, :PCONTROLELOTE, :VCLASFIS);\r"
    u"  END\r"
    u"  SUSPEND;\r"
    u"END",

    u"CREATE OR ALTER PROCEDURE PGRAVADAVTXT (PCODEMPRESA CHAR(2), PCODDAV CHAR(8), PDATADAV "
    u"DATE,\r"
    u"    PTITULODAV VARCHAR(30), PCODCLIENTE VARCHAR(8), PTOTALDAV DOUBLE PRECISION)\r"
    u"AS\r"
    u"BEGIN\r"
    u"  IF (EXISTS (SELECT 1 FROM DAVTXT WHERE CODEMPRESA = :PCODEMPRESA AND CODDAV = "
    u":PCODDAV)) THEN\r"
    u"  BEGIN\r"
    u"    IF (COALESCE(TRIM(PCODCLIENTE), \"\") <> \"\") THEN\r"
    u"      UPDATE DAVTXT SET CODCLIENTE = :PCODCLIENTE\r"
    u"       WHERE CODEMPRESA = :PCODEMPRESA AND CODDAV = :PCODDAV;\r"
    u"    IF (COALESCE(TRIM(PTITULODAV), \"\") <> \"\") THEN\r"
    u"      UPDATE DAVTXT SET TITULODAV = :PTITULODAV\r"
    u"       WHERE CODEMPRESA = :PCODEMPRESA AND CODDAV = :PCODDAV;\r"
    u"    IF (PTOTALDAV >= 0) THEN\r"
    u"      UPDATE DAVTXT SET TOTALDAV = :PTOTALDAV\r"
    u"       WHERE CODEMPRESA = :PCODEMPRESA AND CODDAV = :PCODDAV;\r"
    u"  END\r"
    u"  ELSE\r"
    u"    INSERT INTO DAVTXT (CODEMPRESA, CODDAV, DATADAV, TITULODAV, TOTALDAV, CODCLIENTE)\r"
    u"    VALUES (:PCODEMPRESA, :PCODDAV, :PDATADAV, :PTITULODAV, :PTOTALDAV, :PCODCLIENTE);\r"
    u"  SUSPEND;\r"
    u"END",

    // An item sent without its cancellation flag is not cancelled: the column takes no NULL.
    u"CREATE OR ALTER PROCEDURE PGRAVAITENSDAVTXT (PCODEMPRESA VARCHAR(2), PCODDAV "
    u"VARCHAR(8),\r"
    u"    PCODITEM INTEGER, PCODPROD VARCHAR(6), PQUANTIDADE DOUBLE PRECISION,\r"
    u"    PDESCONTO DOUBLE PRECISION, PACRESCIMO DOUBLE PRECISION,\r"
    u"    PVALORLIQUIDO DOUBLE PRECISION, PCANCELADO CHAR(1))\r"
    u"AS\r"
    u"BEGIN\r"
    u"  IF (EXISTS (SELECT 1 FROM ITENSDAVTXT WHERE CODITEM = :PCODITEM AND CODDAV = :PCODDAV\r"
    u"      AND CODEMPRESA = :PCODEMPRESA)) THEN\r"
    u"  BEGIN\r"
    u"    IF (PQUANTIDADE > 0) THEN\r"
    u"      UPDATE ITENSDAVTXT SET QUANTIDADE = :PQUANTIDADE\r"
    u"       WHERE CODITEM = :PCODITEM AND CODDAV = :PCODDAV AND CODEMPRESA = :PCODEMPRESA;\r"
    u"    IF (PDESCONTO > 0) THEN\r"
    u"      UPDATE ITENSDAVTXT SET DESCONTO = :PDESCONTO\r"
    u"       WHERE CODITEM = :PCODITEM AND CODDAV = :PCODDAV AND CODEMPRESA = :PCODEMPRESA;\r"
    u"    IF (PACRESCIMO > 0) THEN\r"
    u"      UPDATE ITENSDAVTXT SET ACRESCIMO = :PACRESCIMO\r"
    u"       WHERE CODITEM = :PCODITEM AND CODDAV = :PCODDAV AND CODEMPRESA = :PCODEMPRESA;\r"
    u"    IF (PVALORLIQUIDO > 0) THEN\r"
    u"      UPDATE ITENSDAVTXT SET VALORLIQUIDO = :PVALORLIQUIDO\r"
    u"       WHERE CODITEM = :PCODITEM AND CODDAV = :PCODDAV AND CODEMPRESA = :PCODEMPRESA;\r"
    u"    IF (COALESCE(TRIM(PCANCELADO), \"\") <> \"\") THEN\r"
    u"      UPDATE ITENSDAVTXT SET CANCELADO = :PCANCELADO\r"
    u"       WHERE CODITEM = :PCODITEM AND CODDAV = :PCODDAV AND CODEMPRESA = :PCODEMPRESA;\r"
    u"  END\r"
    u"  ELSE\r"
    u"    INSERT INTO ITENSDAVTXT (CODEMPRESA, CODDAV, CODITEM, CODPROD, QUANTIDADE, DESCONTO,\r"
    u"      ACRESCIMO, VALORLIQUIDO, CANCELADO)\r"
    u"    VALUES (:PCODEMPRESA, :PCODDAV, :PCODITEM, :PCODPROD, :PQUANTIDADE, :PDESCONTO,\r"
    u"      :PACRESCIMO, :PVALORLIQUIDO, COALESCE(NULLIF(TRIM(:PCANCELADO), \"\"), \"N\"));\r"
    u"  SUSPEND;\r"
    u"END",
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptecf1506(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script ECF 15.06"_s, TFormaErro::Silenciosa, [&] {
        campos(*this, {{u"MVABAST", u"NUMNF", u"VARCHAR8"}, {u"MVABAST", u"SERIE", u"VARCHAR2"}});
        fbAtualizaEstruturaDominio(u"VALORNUMERICO"_s, u"NUMERIC(15,3)"_s, {});
        campos(*this, {{u"ESTOQUEULTIMAREDZ", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"ESTOQUEULTIMAREDZ", u"CODPROD", u"VARCHAR6", u"", true},
                       {u"ESTOQUEULTIMAREDZ", u"CODGRADE", u"VARCHAR4", u"", true},
                       {u"ESTOQUEULTIMAREDZ", u"ESTOQUE", u"VALORNUMERICO"},
                       {u"ESTOQUEULTIMAREDZ", u"DATAESTOQUE", u"DATA"},
                       {u"ESTOQUEULTIMAREDZ", u"ESPELHOESTOQUE", u"VARCHAR32"}});
        PGaranteChavePrimaria(u"ESTOQUEULTIMAREDZ"_s, u"PK_ESTOQUEULTIMAREDZ"_s,
                              u"CODEMPRESA,CODPROD,CODGRADE"_s);
        camposSeExistir(*this, {{u"DADOSARQELEANEXOX", u"REGISTRO", u"VARCHAR100"}});
        criaEspelhos(*this);
        campos(*this, {{u"DAVTXT", u"COODAVIMPFISCAL", u"VARCHAR6"},
                       {u"PEDIDOC", u"COODAVIMPFISCAL", u"VARCHAR6"},
                       {u"PARAMECF", u"VALIDAESTGRADE", u"VARCHAR1", u"S"},
                       {u"PARAMECF", u"USAMINASLEGAL", u"VARCHAR1", u"N"},
                       {u"PARAMECF", u"PESQCLIENTEPOR", u"INTEIRO", u"0"},
                       {u"DAVTXT", u"CODCLIENTE", u"VARCHAR8"},
                       {u"ITENSDAVTXT", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"ITENSDAVTXT", u"CODDAV", u"VARCHAR8", u"", true},
                       {u"ITENSDAVTXT", u"CODITEM", u"INTEIRO", u"", true},
                       {u"ITENSDAVTXT", u"CODPROD", u"VARCHAR6"},
                       {u"ITENSDAVTXT", u"QUANTIDADE", u"NUMERICO"},
                       {u"ITENSDAVTXT", u"DESCONTO", u"NUMERICO"},
                       {u"ITENSDAVTXT", u"ACRESCIMO", u"NUMERICO"},
                       {u"ITENSDAVTXT", u"VALORLIQUIDO", u"NUMERICO"},
                       {u"ITENSDAVTXT", u"CANCELADO", u"VARCHAR1", u"N", true}});
        PGaranteChavePrimaria(u"ITENSDAVTXT"_s, u"PK_ITENSDAVTXT"_s, u"CODEMPRESA,CODDAV,CODITEM"_s);
        fbCriaConstraint(u"FK"_s, u"FK_ITENSDAVTXT"_s, u"CODEMPRESA,CODDAV"_s, u"ITENSDAVTXT"_s,
                         u"CODEMPRESA,CODDAV"_s, u"DAVTXT"_s);
        campos(*this, {{u"ESTOQUEULTIMAREDZ_C", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"ESTOQUEULTIMAREDZ_C", u"NUMSERIE", u"VARCHAR30", u"", true},
                       {u"ESTOQUEULTIMAREDZ_C", u"DATA", u"DATA"},
                       {u"ESTOQUEULTIMAREDZ_C", u"HORA", u"VARCHAR8"},
                       {u"ESTOQUEULTIMAREDZ_C", u"MD5", u"VARCHAR32"}});
        PGaranteChavePrimaria(u"ESTOQUEULTIMAREDZ_C"_s, u"PK_ESTOQUEULTIMAREDZ_C"_s,
                              u"CODEMPRESA,NUMSERIE"_s);
    });
    // Also after a failure of the step: the outside point of sale needs the procedures.
    PCriaProceduresGravacao();
}

void TAtualizaBaseDados::PCriaProceduresGravacao()
{
    for (const char16_t *texto : g_procedimentos) {
        try {
            TEscopoTransacao transacao(vConexao);
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(QString::fromUtf16(texto));
            qry.ExecSql();
            transacao.Confirma();
        } catch (const std::exception &e) {
            TMessageUtil::Informacao(u"Erro :"_s + mensagemDe(e));
        }
    }
}
