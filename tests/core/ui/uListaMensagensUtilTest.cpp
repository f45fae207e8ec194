#include "core/ui/uListaMensagensUtil.h"

#include "core/ui/UListaGenericaView.h"
#include "tests/support/ModalDeTeste.h"

#include <QDialog>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TListaVaziaDeTeste : public TListaMensagens
{
public:
    void InsereMensagem(const QString &, const QString &, const QString &, const QString &,
                        qint32) override
    {}
    int QuantidadeDeMensagens() override { return 7; }
    void ExibeListaMensagens() override {}
    void LimpaLista() override {}
};

} // namespace

TEST(TListaMensagensUtilTest, SemListaInstaladaUsaAJanelaDeLista)
{
    TListaMensagens &lista = TListaMensagensUtil::Lista();
    lista.InsereMensagem(u"000001"_s, u"PARAFUSO"_s, u"Perfil de imposto não vinculado."_s,
                         u"Detalhe"_s, 1);
    EXPECT_EQ(lista.QuantidadeDeMensagens(), 1);
    const QList<TLinhaListaGenerica> linhas = TfrmListaGenerica::Tela().Linhas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].Codigo, u"000001"_s);
    EXPECT_EQ(linhas[0].MensagemDetalhe, u"Detalhe"_s);

    bool abriu = false;
    aoAbrirModal([&](QDialog &pDialogo) {
        abriu = true;
        pDialogo.reject();
    });
    lista.ExibeListaMensagens();
    EXPECT_TRUE(abriu);

    lista.LimpaLista();
    EXPECT_EQ(lista.QuantidadeDeMensagens(), 0);
    TfrmListaGenerica::destroiTela();
}

TEST(TListaMensagensUtilTest, ListaInstaladaSubstituiAJanela)
{
    EXPECT_EQ(TListaMensagensUtil::instalaLista(std::make_unique<TListaVaziaDeTeste>()), nullptr);
    EXPECT_EQ(TListaMensagensUtil::Lista().QuantidadeDeMensagens(), 7);
    EXPECT_NE(TListaMensagensUtil::instalaLista(nullptr), nullptr);
    EXPECT_EQ(TListaMensagensUtil::Lista().QuantidadeDeMensagens(), 0);
}
