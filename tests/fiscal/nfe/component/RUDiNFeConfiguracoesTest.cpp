#include "fiscal/nfe/component/RUDiNFeConfiguracoes.h"

#include "fiscal/nfe/component/RUDiDFe.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A component of the NF-e kind whose model name the settings ask for.
class TComponenteNFeTeste : public TRUDiDFe
{
public:
    TComponenteNFeTeste()
        : TRUDiDFe(std::make_unique<TConfiguracoesNFe>())
    {
    }
    TConfiguracoesNFe &ConfiguracoesNFe() const
    {
        return static_cast<TConfiguracoesNFe &>(Configuracoes());
    }
    QString GetNomeModeloDFe() const override
    {
        return ConfiguracoesNFe().Geral().ModeloDF() == TpcnModeloDF::moNFCe ? u"NFCe"_s
                                                                              : u"NFe"_s;
    }
};

TEST(TConfiguracoesNFeTest, ValoresIniciaisESetters)
{
    TConfiguracoesNFe configuracoes;
    TGeralConfNFe &geral = configuracoes.Geral();
    EXPECT_EQ(geral.ModeloDFCodigo(), 55);
    EXPECT_EQ(geral.VersaoDF, TpcnVersaoDF::ve400);
    EXPECT_EQ(geral.VersaoQRCode, TpcnVersaoQrCode::veqr200);
    EXPECT_TRUE(geral.CamposFatObrigatorios);
    EXPECT_EQ(configuracoes.SessaoIni, u"NFe"_s);
    EXPECT_EQ(configuracoes.WebServices.ResourceName, u"RUDiNFeServicos"_s);

    geral.SetModeloDF(TpcnModeloDF::moNFCe);
    EXPECT_EQ(geral.ModeloDFCodigo(), 65);
    geral.SetModeloDF(TpcnModeloDF::moNFe);
    EXPECT_EQ(geral.ModeloDFCodigo(), 55);

    geral.SetIdCSC(u"12"_s);
    EXPECT_EQ(geral.IdCSC(), u"000012"_s);
    geral.SetIdCSC(u"abc"_s);
    EXPECT_EQ(geral.IdCSC(), u"000000"_s);
    geral.SetCSC(u"  ABC123  "_s);
    EXPECT_EQ(geral.CSC(), u"ABC123"_s);

    TConfiguracoesNFe copia;
    geral.SetModeloDF(TpcnModeloDF::moNFCe);
    configuracoes.Arquivos().PathNFe = u"/tmp/nfe"_s;
    configuracoes.Arquivos().PathSchemas = u"/tmp/schemas"_s;
    copia.Assign(configuracoes);
    EXPECT_EQ(copia.Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(copia.Geral().CSC(), u"ABC123"_s);
    EXPECT_EQ(copia.Arquivos().PathNFe, u"/tmp/nfe"_s);
    EXPECT_EQ(copia.Arquivos().PathSchemas, u"/tmp/schemas"_s);
}

TEST(TConfiguracoesNFeTest, PastasDeNFeInutilizacaoEEventos)
{
    TPastaTemporaria pasta;
    TComponenteNFeTeste componente;
    TArquivosConfNFe &arquivos = componente.ConfiguracoesNFe().Arquivos();
    arquivos.PathSalvar = pasta.Caminho();
    arquivos.SepararPorModelo = true;
    arquivos.SepararPorMes = true;
    const QDateTime emissao(QDate(2024, 3, 5), QTime(10, 0));

    EXPECT_EQ(arquivos.GetPathNFe(emissao, {}, {}, 0), pasta.Caminho() + u"/NFe/202403/"_s);
    componente.ConfiguracoesNFe().Geral().SetModeloDF(TpcnModeloDF::moNFCe);
    EXPECT_EQ(arquivos.GetPathNFe(emissao, {}, {}, 0), pasta.Caminho() + u"/NFCe/202403/"_s);
    EXPECT_EQ(arquivos.GetPathNFe(emissao, {}, {}, 55), pasta.Caminho() + u"/NFe/202403/"_s);

    TConfiguracoesNFe semDono;
    semDono.Arquivos().PathNFe = pasta.Caminho();
    semDono.Arquivos().SepararPorModelo = true;
    EXPECT_EQ(semDono.Arquivos().GetPathNFe({}, {}, {}, 0), pasta.Caminho() + u"/NFe/"_s);

    arquivos.AdicionarLiteral = true;
    arquivos.SepararPorModelo = false;
    arquivos.SepararPorMes = false;
    const QString eventos = arquivos.GetPathEvento(110110, {}, {}, emissao);
    EXPECT_EQ(eventos, pasta.Caminho() + u"/Evento/110110/"_s);
    EXPECT_TRUE(QDir(eventos).exists());
    EXPECT_EQ(arquivos.GetPathInu(), pasta.Caminho() + u"/Inu/"_s);
}

TEST(TArquivosConfNFeTest, PastaDeDownloadNuncaSaiDaBase)
{
    TPastaTemporaria pasta;
    TComponenteNFeTeste componente;
    TArquivosConfNFe &arquivos = componente.ConfiguracoesNFe().Arquivos();
    arquivos.PathDownload = pasta.Caminho() + u"/down"_s;
    arquivos.SepararPorCNPJ = true;
    const QString base = pasta.Caminho() + u"/down/"_s;

    // the issuer's name, as the reply gives it, is one plain folder name or none
    EXPECT_EQ(arquivos.GetPathDownload(u"Loja A"_s, u"../07.933.914/0001-54"_s),
              base + u"07933914000154/"_s);
    arquivos.SepararPorNome = true;
    struct Caso
    {
        QString nome;
        QString pasta;
    };
    for (const Caso &caso :
         {Caso{u"Loja A & Filhos"_s, u"Loja A & Filhos/"_s}, Caso{u"../../etc"_s, u"_._etc/"_s},
          Caso{u".."_s, {}}, Caso{u"a/b\\c:d*e"_s, u"a_b_c_d_e/"_s}, Caso{u"  . "_s, {}}}) {
        SCOPED_TRACE(caso.nome.toStdString());
        EXPECT_EQ(arquivos.GetPathDownload(caso.nome, u"07933914000154"_s),
                  base + u"07933914000154/"_s + caso.pasta);
    }
    arquivos.AdicionarLiteral = true;
    EXPECT_EQ(arquivos.GetPathDownloadEvento(110111, u"Loja"_s, u"07933914000154"_s),
              base + u"07933914000154/Down/Loja/110111/"_s);
}

} // namespace
