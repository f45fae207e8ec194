#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct CasoNumNF
{
    const char *nome;
    const char *origem; // NUMDOCORIG of the title
    QStringList dados;
    QString esperado;
};

QString retornaNumNF(TBancoDeTeste &pBanco)
{
    TQueryBdeDbExpress qry(pBanco.Conexao());
    qry.SQL(u"SELECT NFS FROM PRETORNANUMNF('01', 'T1', 'DP', 'C1')"_s);
    qry.Open();
    return qry.FieldByName(u"NFS"_s).AsString();
}

const QString nota = u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODPEDIDO, "
                     "TIPOPEDIDO, CANCELADO) VALUES ('01', '%1', '%2', 'C1', '%3', '%4', '%5')"_s;
const QString ligacao = u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO) "
                        "VALUES ('01', '%1', '%2', '%3', '%4')"_s;
} // namespace

TEST(TProceduresBancoNumNFTest, NumerosDasNotasDoTitulo)
{
    const CasoNumNF casos[] = {
        {"nota de consumidor com codigo longo", "560100123456", {}, u"00123456/01"_s},
        {"duas notas do pedido, sem separador no fim",
         "5101123456",
         {nota.arg(u"00000010"_s, u"A1"_s, u"01123456"_s, u"51"_s, u"N"_s),
          nota.arg(u"00000011"_s, u"A1"_s, u"01123456"_s, u"51"_s, u"N"_s),
          nota.arg(u"00000012"_s, u"A1"_s, u"01123456"_s, u"51"_s, u"S"_s)},
         u"00000010/A1 || 00000011/A1"_s},
        {"numero curto completado com zeros",
         "5502123456",
         {nota.arg(u"00123456"_s, u"02"_s, u"OUTRO"_s, u"55"_s, u"N"_s),
          ligacao.arg(u"00123456"_s, u"02"_s, u"X"_s, u"99"_s)},
         u"00123456/02"_s},
        {"ordem de servico procura pedidos 65",
         "OS01000777",
         {nota.arg(u"00000090"_s, u"01"_s, u"OUTRO"_s, u"65"_s, u"N"_s),
          ligacao.arg(u"00000090"_s, u"01"_s, u"01000777"_s, u"65"_s)},
         u"00000090/01"_s},
        {"nota cancelada nao aparece",
         "5101123456",
         {nota.arg(u"00000012"_s, u"A1"_s, u"01123456"_s, u"51"_s, u"S"_s)},
         QString()},
    };
    for (const CasoNumNF &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        banco.Executa(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                      "NUMDOCORIG) VALUES ('01', 'C1', 'DP', 'T1', '%1')"_s.arg(
                          QString::fromUtf8(caso.origem)));
        if (!caso.dados.isEmpty())
            banco.Executa(caso.dados);
        EXPECT_EQ(retornaNumNF(banco), caso.esperado);
    }
}

// The bill's titles reach their invoices through the orders they were imported into.
TEST(TProceduresBancoNumNFTest, FaturaAgrupadaAchaNotasECupons)
{
    TBancoModelo banco;
    banco.Executa({
        u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) "
        "VALUES ('01', 'C1', 'DP', 'T1')"_s,
        u"INSERT INTO DOCURECFATURA (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, FATURA, "
        "NUMDOCORIG) VALUES ('01', 'C1', 'DP', 'A', 'T1', '5101123456')"_s,
        u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
        "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '51', 'P9', 'C1', '51', "
        "'01123456')"_s,
        nota.arg(u"00000020"_s, u"01"_s, u"P9"_s, u"51"_s, u"N"_s),
        u"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODCLIENTE, CANCELADO) "
        "VALUES ('01', '0007', '000321', 'C1', 'N')"_s,
        u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
        "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '56', '07000321', 'C1', '51', "
        "'01123456')"_s,
    });
    EXPECT_EQ(retornaNumNF(banco), u"00000020/01 || 000321/0007"_s);
}
