#include "parameters/company/UParametrosBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UParaDivDao.h"
#include "parameters/company/UParaDivEmpDao.h"
#include "platform/EConvertError.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Counts the reads of each table and passes them on to the database.
class TParametrosContadosParametrosBO : public TParametrosBO
{
public:
    using TParametrosBO::TParametrosBO;
    int paracad = 0;
    int paraDiv = 0;
    int paraDivEmp = 0;
    int paraproducao = 0;
    int parafatemp = 0;

protected:
    std::optional<TParaproducao> leParaproducao(const QString &pCodEmpresa) override
    {
        ++paraproducao;
        return TParametrosBO::leParaproducao(pCodEmpresa);
    }
    TParafatemp leParafatemp(const QString &pCodEmpresa) override
    {
        ++parafatemp;
        return TParametrosBO::leParafatemp(pCodEmpresa);
    }
    std::optional<TParacad> leParacad() override
    {
        ++paracad;
        return TParametrosBO::leParacad();
    }
    TParaDiv leParaDiv(const QString &pParametro) override
    {
        ++paraDiv;
        return TParametrosBO::leParaDiv(pParametro);
    }
    std::optional<TParaDivEmp> leParaDivEmp(const QString &pCodEmpresa,
                                            const QString &pParametro) override
    {
        ++paraDivEmp;
        return TParametrosBO::leParaDivEmp(pCodEmpresa, pParametro);
    }
};

TParacad paracad(const QString &pUsarlog, const QString &pCodempresaprod)
{
    TParacad p;
    p.Usarlog = pUsarlog;
    p.Codempresaprod = pCodempresaprod;
    return p;
}

int contaLinhas(TFbConexao &pConexao, const QString &pTabela)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) FROM "_s + pTabela);
    qry.Open();
    return qry.Fields(0).AsInteger();
}

TEST(TParametrosBOTest, ParaCadLidoUmaVez)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARACAD"_s);
    banco.Executa(u"INSERT INTO PARACAD (USARLOG, CODEMPRESAPROD) VALUES ('S', 'E')"_s);
    TParametrosContadosParametrosBO parametros(banco.Conexao());
    EXPECT_EQ(parametros.ParaCad().Usarlog, u"S"_s);
    banco.Executa(u"UPDATE PARACAD SET CODEMPRESAPROD = 'S'"_s);
    EXPECT_EQ(parametros.ParaCad().Codempresaprod, u"E"_s); // kept
    EXPECT_EQ(parametros.paracad, 1);
}

TEST(TParametrosBOTest, TabelaVaziaELidaDeNovoEAusenteFalha)
{
    TBancoDeTeste banco;
    EXPECT_EQ(mensagemDe([&] { TParametrosBO(banco.Conexao()).ParaCad(); }).section(u'\r', 0, 0),
              u"Falha ao buscar paracad."_s);
    TBancoModelo modelo;
    modelo.Executa(u"DELETE FROM PARACAD"_s);
    TParametrosContadosParametrosBO parametros(modelo.Conexao());
    EXPECT_EQ(parametros.ParaCad(), TParacad());
    EXPECT_EQ(parametros.ParaCad(), TParacad());
    EXPECT_EQ(parametros.paracad, 2);
}

TEST(TParametrosBOTest, ParametrosChaveValorLidosACadaChamada)
{
    TBancoModelo banco;
    TParametrosContadosParametrosBO parametros(banco.Conexao());
    EXPECT_EQ(parametros.getParaDiv(u"NAO_HA"_s), TParaDiv());
    parametros.getParaDiv(u"NAO_HA"_s);
    EXPECT_EQ(parametros.paraDiv, 2);
    EXPECT_EQ(parametros.getParaDivEmp(u"01"_s, u"NAO_HA"_s).value_or(TParaDivEmp()).CampoString,
              QString());
    parametros.getParaDivEmp(u"01"_s, u"NAO_HA"_s);
    EXPECT_EQ(parametros.paraDivEmp, 2);
}

TEST(TParametrosBOTest, EscritaDeParaDivPorTipo)
{
    TBancoModelo banco;
    struct Caso
    {
        const char *nome;
        QString parametro;
        QString tipo;
        QVariant conteudo;
        TParaDiv esperado;
    };
    auto entrada = [](const QString &pNome, const QString &pTipo) {
        TParaDiv p;
        p.setId_descricao(pNome);
        p.Tipo = pTipo;
        return p;
    };
    TParaDiv texto = entrada(u"X_TESTE"_s, u"S"_s);
    texto.CampoString = u"ABC"_s;
    TParaDiv data = entrada(u"D_TESTE"_s, u"D"_s);
    data.CampoDate = QDateTime(QDate(2018, 7, 2), QTime(8, 30));
    TParaDiv real = entrada(u"F_TESTE"_s, u"F"_s);
    real.CampoFloat = 1.65;
    TParaDiv inteiro = entrada(u"I_TESTE"_s, u"I"_s);
    inteiro.CampoInteger = 12;
    TParaDiv url = entrada(u"PIX_URL"_s, u"S"_s);
    url.CampoString = u"https://Hub.exemplo/Api"_s;
    TParaDiv senha = entrada(u"SENHAEMAILPADRAOENVIO"_s, u"S"_s);
    senha.CampoString = u"aBc"_s;
    const Caso casos[] = {
        {"texto em maiusculas", u"x_teste"_s, u"s"_s, u"abc"_s, texto},
        {"data e hora", u"D_TESTE"_s, u"D"_s, u"02/07/2018 08:30:00"_s, data},
        {"decimal", u"F_TESTE"_s, u"F"_s, u"1,65"_s, real},
        {"inteiro", u"I_TESTE"_s, u"I"_s, 12, inteiro},
        {"tipo desconhecido", u"Z_TESTE"_s, u"z"_s, u"abc"_s, entrada(u"Z_TESTE"_s, u"Z"_s)},
        {"endereco guarda a caixa", u"PIX_URL"_s, u"S"_s, u"https://Hub.exemplo/Api"_s, url},
        {"senha guarda a caixa", u"SENHAEMAILPADRAOENVIO"_s, u"S"_s, u"aBc"_s, senha},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TParametrosBO::AlteraOuInsereParaDiv(caso.parametro, caso.tipo, caso.conteudo,
                                             &banco.Conexao());
        EXPECT_EQ(TParaDivDao(banco.Conexao()).Retorna(caso.esperado.Id_descricao()),
                  caso.esperado);
    }
}

TEST(TParametrosBOTest, ConteudoQueNaoConverteNaoGravaNada)
{
    TBancoModelo banco;
    EXPECT_THROW(
        TParametrosBO::AlteraOuInsereParaDiv(u"I_TESTE"_s, u"I"_s, u"12a"_s, &banco.Conexao()),
        EConvertError);
    EXPECT_THROW(TParametrosBO::AlteraOuInsereParaDivEmp(u"01"_s, u"D_TESTE"_s, u"D"_s,
                                                         u"31/02/2020"_s, QString(), 0,
                                                         &banco.Conexao()),
                 EConvertError);
    EXPECT_EQ(TParaDivDao(banco.Conexao()).Retorna(u"I_TESTE"_s), TParaDiv());
    EXPECT_FALSE(TParaDivEmpDao(banco.Conexao()).Retorna(u"01"_s, u"D_TESTE"_s).has_value());
}

TEST(TParametrosBOTest, EscritaPorFilialComBlobEmMaiusculasSoAPedido)
{
    TBancoModelo banco;
    const TParaDivEmpDao dao(banco.Conexao());
    struct Caso
    {
        const char *nome;
        QString tipo;
        bool maiusculas;
        QString esperado;
    };
    const Caso casos[] = {{"blob sem pedido", u"B"_s, false, u"abc"_s},
                          {"blob a pedido", u"B"_s, true, u"ABC"_s},
                          {"texto sempre", u"S"_s, false, u"ABC"_s}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TParametrosBO::AlteraOuInsereParaDivEmp(u"01"_s, u"p_teste"_s, caso.tipo, u"abc"_s,
                                                u"Legenda"_s, 1, &banco.Conexao(), caso.maiusculas);
        const TParaDivEmp lido = dao.Retorna(u"01"_s, u"P_TESTE"_s).value_or(TParaDivEmp());
        EXPECT_EQ(caso.tipo == u"B"_s ? lido.CampoBlob : lido.CampoString, caso.esperado);
        EXPECT_EQ(lido.Legenda, u"Legenda"_s);
    }
}

TEST(TParametrosBOTest, DuasEstacoesGravandoParacadDeixamUmaLinha)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARACAD"_s);
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    TParametrosBO(banco.Conexao()).AlteraOuInsereParacad(paracad(u"S"_s, u"N"_s));
    TParametrosBO estacao2(outra);
    estacao2.AlteraOuInsereParacad(paracad(u"N"_s, u"E"_s));
    EXPECT_EQ(contaLinhas(banco.Conexao(), u"PARACAD"_s), 1);
    EXPECT_EQ(estacao2.ParaCad().Codempresaprod, u"E"_s); // the row read back is held

    // Two rows left behind (two first saves at once, or another tool): the next save keeps one.
    banco.Executa(u"INSERT INTO PARACAD (USARLOG, CODEMPRESAPROD) VALUES ('S', 'S')"_s);
    TParametrosBO(banco.Conexao()).AlteraOuInsereParacad(paracad(u"S"_s, u"E"_s));
    EXPECT_EQ(contaLinhas(banco.Conexao(), u"PARACAD"_s), 1);
}

/// The screen fields the access rows name: they must exist.
void criaCamposDeRotina(TBancoModelo &pBanco)
{
    pBanco.Executa({u"INSERT INTO CADASTROCAMPOSROTINA (ID, ROTINA, CAMPO) VALUES (5, 'CLIENTES', "
                    u"'LIMITE')"_s,
                    u"INSERT INTO CADASTROCAMPOSROTINA (ID, ROTINA, CAMPO) VALUES (6, 'CLIENTES', "
                    u"'DESCONTO')"_s});
}

TEST(TParametrosBOTest, AcessosPorUsuarioTudoOuNada)
{
    TBancoModelo banco;
    criaCamposDeRotina(banco);
    TParametrosBO parametros(banco.Conexao());
    EXPECT_FALSE(parametros.AlteraOuInsereUsuariosComAcessosACamposDeTela({}));
    TColCamposhabilitadosusuario campos;
    campos.append(TCamposhabilitadosusuario{5, u"ANA"_s, 1});
    campos.append(TCamposhabilitadosusuario{5, u"BRUNO"_s, 0});
    EXPECT_TRUE(parametros.AlteraOuInsereUsuariosComAcessosACamposDeTela(campos));
    EXPECT_EQ(contaLinhas(banco.Conexao(), u"CAMPOSHABILITADOSUSUARIO"_s), 2);

    TColCamposhabilitadosusuario falha;
    falha.append(TCamposhabilitadosusuario{6, u"ANA"_s, 1});
    falha.append(TCamposhabilitadosusuario{6, u"NOME_LONGO_DEMAIS"_s, 1});
    EXPECT_EQ(mensagemDe([&] {
                  parametros.AlteraOuInsereUsuariosComAcessosACamposDeTela(falha);
              }).section(u'\r', 0, 0),
              u"Houve um problema ao atualizar/inserir controle de acessos por usuários."_s);
    EXPECT_EQ(contaLinhas(banco.Conexao(), u"CAMPOSHABILITADOSUSUARIO"_s), 2); // nothing of it
}

TEST(TParametrosBOTest, PermissaoNoCampo)
{
    TBancoModelo banco;
    criaCamposDeRotina(banco);
    TParametrosBO parametros(banco.Conexao());
    EXPECT_FALSE(parametros.UsuarioTemPermissaoNoCampo(0, u"ANA"_s));
    EXPECT_FALSE(parametros.UsuarioTemPermissaoNoCampo(5, u"   "_s));
    EXPECT_TRUE(parametros.UsuarioTemPermissaoNoCampo(5, u"ANA"_s)); // granted to nobody
    TColCamposhabilitadosusuario campos;
    campos.append(TCamposhabilitadosusuario{5, u"ANA"_s, 1});
    parametros.AlteraOuInsereUsuariosComAcessosACamposDeTela(campos);
    EXPECT_TRUE(parametros.UsuarioTemPermissaoNoCampo(5, u"ana"_s));
    EXPECT_FALSE(parametros.UsuarioTemPermissaoNoCampo(5, u"BRUNO"_s));
}

TEST(TParametrosBOTest, PorFilialGuardaAUltimaFilialPedida)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAPRODUCAO"_s,
                   u"INSERT INTO PARAPRODUCAO (CODEMPRESA, FORMAPRODUCAO) VALUES ('01', 1)"_s,
                   u"INSERT INTO PARAPRODUCAO (CODEMPRESA, FORMAPRODUCAO) VALUES ('02', 0)"_s});
    TParametrosContadosParametrosBO parametros(banco.Conexao());
    struct Caso
    {
        const char *nome;
        QString filial;
        int formaproducao;
        int leituras; // so far
    };
    const Caso casos[] = {{"primeira", u"01"_s, 1, 1},       {"mesma filial", u"01"_s, 1, 1},
                          {"outra filial", u"02"_s, 0, 2},   {"volta", u"01"_s, 1, 3},
                          {"codigo sem zero", u"1"_s, 0, 4}, {"sem linha, de novo", u"1"_s, 0, 5}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(parametros.getParaProducao(caso.filial).Formaproducao, caso.formaproducao);
        EXPECT_EQ(parametros.paraproducao, caso.leituras);
    }
}

TEST(TParametrosBOTest, ParaFatEmpSemLinhaEGravacao)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAFATEMP"_s);
    TParametrosContadosParametrosBO parametros(banco.Conexao());
    EXPECT_EQ(parametros.getParaFatEmp(u"01"_s), TParafatemp());
    EXPECT_EQ(parametros.getParaFatEmp(u"01"_s).AgruparBoletos, -1);
    EXPECT_EQ(parametros.parafatemp, 2); // no row: read again
    TParafatemp p;
    p.Codempresa = u"01"_s;
    p.Bancoboletonf = u"001"_s;
    p.AgruparBoletos = 1;
    parametros.AlteraOuInsereParafatEmp(p); // inserts
    p.Conta = u"12345"_s;
    parametros.AlteraOuInsereParafatEmp(p); // updates
    const int lidas = parametros.parafatemp;
    EXPECT_EQ(parametros.getParaFatEmp(u"01"_s).Conta, u"12345"_s);
    EXPECT_EQ(parametros.parafatemp, lidas); // the row read back is held
    EXPECT_EQ(contaLinhas(banco.Conexao(), u"PARAFATEMP"_s), 1);
}

TEST(TParametrosBOTest, ConfiguracaoDoPerfilDeImposto)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PERFILIMPOSTO_CONFIG"_s);
    TParametrosBO parametros(banco.Conexao());
    EXPECT_EQ(parametros.ConfigPerfilImposto(), TPerfilimposto_config());
    TPerfilimposto_config config;
    config.Usasegmento = true;
    config.ConsiderarCSOSNPerfil = true;
    parametros.AlteraOuInsereConfigPerfilImposto(config);
    parametros.AlteraOuInsereConfigPerfilImposto(config);
    EXPECT_EQ(contaLinhas(banco.Conexao(), u"PERFILIMPOSTO_CONFIG"_s), 1);
    EXPECT_EQ(TParametrosBO(banco.Conexao()).ConfigPerfilImposto(), config);
    TBancoDeTeste semTabela;
    EXPECT_EQ(mensagemDe([&] {
                  TParametrosBO(semTabela.Conexao()).ConfigPerfilImposto();
              }).section(u'\r', 0, 0),
              u"Falha ao buscar configurações do Perfil de Imposto."_s);
}

} // namespace
