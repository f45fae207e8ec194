#include "partners/customers/Service.CEP.h"

#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TServidorHttpTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TRespostaTeste resposta(int pStatus, const QByteArray &pTipo, const QByteArray &pCorpo)
{
    TRespostaTeste r;
    r.status = pStatus;
    r.tipoConteudo = pTipo;
    r.corpo = pCorpo;
    return r;
}

TEST(TCEPServiceTest, EnderecoRecusaERespostaQueNaoEJson)
{
    TServidorHttpTeste servidor;
    servidor.responde("/cep/01310100",
                      resposta(200, "application/json",
                               R"({"cep":"01310100","state":"SP","city":"São Paulo",)"
                               R"("neighborhood":"Bela Vista","street":"Avenida Paulista"})"));
    servidor.responde("/cep/99999999",
                      resposta(404, "application/json", R"({"message":"CEP não encontrado na base."})"));
    servidor.responde("/cep/11111111", resposta(200, "text/html", "<html>erro</html>"));
    const TCEPService servico(servidor.url(u"/cep"_s));

    const std::unique_ptr<TJSONConsultaCEP> cep = servico.RetornaCEP(u"01310-100"_s);
    EXPECT_EQ(cep->Cep, u"01310100"_s);
    EXPECT_EQ(cep->Estado, u"SP"_s);
    EXPECT_EQ(cep->Cidade, u"São Paulo"_s);
    EXPECT_EQ(cep->Bairro, u"Bela Vista"_s);
    EXPECT_EQ(cep->Rua, u"Avenida Paulista"_s);
    EXPECT_EQ(servidor.recebidas().first().caminho, "/cep/01310100");

    EXPECT_EQ(mensagemDe([&] { servico.RetornaCEP(u"99999-999"_s); }),
              u"CEP não encontrado na base."_s);
    EXPECT_EQ(mensagemDe([&] { servico.RetornaCEP(u"11111111"_s); }),
              u"Resposta inválida do serviço de CEP."_s);
}

} // namespace
