#include "purchasing/FornecedorBO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TFornecedorBOTest, BuscaPorCodigoOuDocumentoEValidacoes)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000123', "
                   "'POR CODIGO', '11222333000181')"_s,
                   u"INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000124', "
                   "'PESSOA', '123.456.789-09')"_s});
    const TFornecedorBO bo(banco.Conexao());
    struct Caso
    {
        const char16_t *texto;
        const char16_t *nome;
    };
    const Caso casos[] = {
        {u"000123", u"POR CODIGO"},      // six characters: a code
        {u"11222333000181", u"POR CODIGO"}, // fourteen digits: a CNPJ
        {u"123.456.789-09", u"PESSOA"},  // a CPF with its punctuation, compared as it stands
        {u"12345678909", u""},           // the same CPF without it is another text
        {u"000999", u""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.texto).toStdString());
        EXPECT_EQ(bo.RetornaNome(QString::fromUtf16(c.texto)), QString::fromUtf16(c.nome));
    }
    EXPECT_EQ(bo.RetornaFornecedor(u"000123"_s)->Codfornec, u"000123"_s);

    TFornecedor f;
    f.Pessoa_fj = u"J"_s;
    f.Cgccpf = u"11.222.333/0001-81"_s;
    f.Estado = u"SP"_s;
    EXPECT_TRUE(bo.ValidaCPFCNPJ(f));
    f.Cgccpf = u"11222333000182"_s;
    EXPECT_FALSE(bo.ValidaCPFCNPJ(f));

    f.Inscest = u"ISENTO"_s;
    EXPECT_TRUE(bo.ValidaInscESt(f));
    f.Inscest = u"123"_s;
    EXPECT_FALSE(bo.ValidaInscESt(f)); // checked for the company's state
    f.Pessoa_fj = u"F"_s;
    EXPECT_TRUE(bo.ValidaInscESt(f)); // a natural person is not checked
}

} // namespace
