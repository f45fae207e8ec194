#include "invoicing/model/URestituicaoicmsstdevDAO.h"
#include "invoicing/model/URestituicaoicmsstentdevDAO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TRestituicaoicmsstdev devolucaoRestituicaoicmsst(const QString &pNumero)
{
    TRestituicaoicmsstdev r;
    r.Codempresa = u"01"_s;
    r.Tipopedido = u"51"_s;
    r.Codpedido = u"00000077"_s;
    r.Numnfdevolucao = pNumero;
    r.Serienfdevolucao = u"01"_s;
    r.Chavenfedevolucao = u"3524"_s + pNumero;
    return r;
}

TRestituicaoicmsstentdev entradaRestituicaoicmsst(int pIdRestituicao, const QString &pNumero)
{
    TRestituicaoicmsstentdev e;
    e.Codempresa = u"01"_s;
    e.Numnfdevolucao = u"00000010"_s;
    e.Serienfdevolucao = u"01"_s;
    e.Numnfentrada = pNumero;
    e.Codfornecnfentrada = u"000001"_s;
    e.Idrestituicaoicmsstdev = pIdRestituicao;
    e.CGCCPFEntrada = u"99888777000166"_s;
    return e;
}

TEST(TRestituicaoicmsstdevDAOTest, GravacaoDoDocumentoComSuasEntradas)
{
    TBancoModelo banco;
    const TRestituicaoicmsstdevDAO dao(banco.Conexao());
    const TRestituicaoicmsstentdevDAO entradas(banco.Conexao());
    EXPECT_FALSE(dao.DeletaPedido(u"01"_s, u"51"_s, u"00000077"_s, {}, {}));

    ASSERT_TRUE(dao.InsereColecao({devolucaoRestituicaoicmsst(u"00000010"_s),
                                   devolucaoRestituicaoicmsst(u"00000011"_s)}));
    const int id = dao.RetornaIDRestituicao(u"01"_s, u"51"_s, u"00000077"_s, u"00000010"_s,
                                            u"01"_s);
    EXPECT_GT(id, 0);
    EXPECT_EQ(dao.RetornaIDRestituicao(u"01"_s, u"51"_s, u"00000077"_s, u"00000099"_s, u"01"_s),
              0);
    ASSERT_TRUE(entradas.Insere(entradaRestituicaoicmsst(id, u" 123 "_s)));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT '[' || NUMNFENTRADA || ']' FROM RESTITUICAOICMSSTENTDEV"_s),
              QStringList{u"[123     ]"_s});

    // A condition that begins with blanks gets its WHERE; one with WHERE in any case is kept.
    const auto lidas = dao.RetornaColecao(
        TCondicao(u"  RESTITUICAOICMSSTDEV.CODEMPRESA = :EMPRESA ORDER BY NUMNFDEVOLUCAO"_s)
            .Valor(u"EMPRESA"_s, u"01"_s),
        true);
    ASSERT_TRUE(lidas.has_value());
    ASSERT_EQ(lidas->size(), 2);
    ASSERT_EQ(lidas->at(0).Entradas.size(), 1);
    EXPECT_EQ(lidas->at(0).Entradas.at(0).Numnfentrada.trimmed(), u"123"_s);
    EXPECT_TRUE(lidas->at(1).Entradas.isEmpty());
    EXPECT_TRUE(dao.RetornaColecao(TCondicao(u"where CODPEDIDO = :P"_s).Valor(u"P"_s, u"1"_s),
                                   false) == std::nullopt);

    TRestituicaoicmsstentdev entrada = entradas.Retorna(lidas->at(0).Entradas.at(0).Id).value();
    entrada.Numnfentrada = u" 456"_s;
    ASSERT_TRUE(entradas.Update(entrada));
    EXPECT_EQ(entradas.Retorna(entrada.Id)->Numnfentrada, u" 456    "_s);

    TRestituicaoicmsstdev nota;
    nota.Numnf = u"00000500"_s;
    nota.Serie = u"01"_s;
    ASSERT_TRUE(dao.UpdatePedido(u"01"_s, u"51"_s, u"00000077"_s, nota));
    EXPECT_EQ(dao.Retorna(id)->Numnf, u"00000500"_s);

    // The return invoice does not narrow the deletion.
    EXPECT_TRUE(dao.DeletaPedido(u"01"_s, u"51"_s, u"00000077"_s, u"00000011"_s, u"01"_s));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM RESTITUICAOICMSSTDEV"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM RESTITUICAOICMSSTENTDEV"_s),
              QStringList{u"0"_s});
}

TEST(TRestituicaoicmsstdevDAOTest, ConsultasDaSelecaoDeNotas)
{
    const TCondicao vazia;
    const TCondicao condicao = TRestituicaoicmsstdevDAO::RetornaQryNotas(vazia, true, false);
    EXPECT_TRUE(condicao.Fragmento().endsWith(u"= 'S'\nORDER BY 2,3,1"_s));
    EXPECT_TRUE(TRestituicaoicmsstdevDAO::RetornaQryNotas(vazia, false, true)
                    .Fragmento()
                    .endsWith(u"CODFORNECNFENTRADA\nORDER BY 6,2,5"_s));

    TBancoModelo banco;
    banco.Executa(
        {u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVCMP) VALUES ('200', 'DEV COMPRA', 'S')"_s,
         u"INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('100', 'VENDA')"_s,
         u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'FORNECEDOR SA')"_s,
         u"INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000001', 'FORNECEDOR SA', "
         "'99888777000166')"_s,
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, TIPOPEDIDO, "
         "CODPEDIDO) VALUES ('01', '00000010', '01', '00000001', '200', '51', '00000010')"_s,
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, TIPOPEDIDO, "
         "CODPEDIDO) VALUES ('01', '00000011', '01', '00000001', '100', '51', '00000011')"_s,
         u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', "
         "'00000010', '01', 'K10')"_s,
         u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', "
         "'00000011', '01', 'K11')"_s,
         u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
         "DOCTOORIGEM, COMPDOCTOORIGEM, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, "
         "TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES ('01', '51', '00000010', '000001', '0000', "
         "'00000123', '1', 1, 1, '01', 'P', 'NF', 1)"_s,
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, SERIE, CHAVENFE) VALUES ('01', "
         "'000001', '00000123', '1', 'KE')"_s});
    const auto roda = [&](const TCondicao &pConsulta) {
        QStringList linhas;
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(pConsulta.Fragmento());
        pConsulta.Aplica(qry);
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            QStringList colunas;
            for (int i = 0; i < qry.FieldCount(); ++i)
                colunas << qry.Fields(i).AsString().trimmed();
            linhas << colunas.join(u'|');
        }
        return linhas;
    };
    const TCondicao filial =
        TCondicao(u"AND NFSAIDC.CODEMPRESA = :EMPRESA"_s).Valor(u"EMPRESA"_s, u"01"_s);
    const QStringList devolucoes = roda(TRestituicaoicmsstdevDAO::RetornaQryNotas(filial, true, false));
    ASSERT_EQ(devolucoes.size(), 1);
    EXPECT_TRUE(devolucoes.first().contains(u"K10"_s));
    const QStringList entradasNotas =
        roda(TRestituicaoicmsstdevDAO::RetornaQryNotas(filial, false, false));
    ASSERT_EQ(entradasNotas.size(), 1);
    EXPECT_TRUE(entradasNotas.first().contains(u"KE"_s));
}

} // namespace
