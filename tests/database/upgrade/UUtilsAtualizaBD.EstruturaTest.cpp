#include "database/upgrade/UUtilsAtualizaBD.h"

#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {
class TUtilsAtualizaBDEstruturaTest : public TAtualizaBDTeste
{
protected:
    TUtilsAtualizaBDEstruturaTest()
    {
        criaDominios();
        executa({u"CREATE TABLE PRODUTO (CODPROD VARCHAR10 NOT NULL, DESCRICAO VARCHAR50)"_s,
                 u"INSERT INTO PRODUTO VALUES ('1', 'A')"_s,
                 u"INSERT INTO PRODUTO VALUES ('2', NULL)"_s});
    }

    QString coluna(const QString &pTabelaColuna)
    {
        return retrato().Linha(u"COLUNA "_s + pTabelaColuna);
    }
    QStringList contextos() const
    {
        QStringList lista;
        for (const auto &[contexto, erro] : m_erros)
            lista << contexto;
        return lista;
    }
};
} // namespace

TEST_F(TUtilsAtualizaBDEstruturaTest, CampoNovoNotNullComDefaultPreencheAsLinhas)
{
    auto chamada = [&] {
        EXPECT_TRUE(utils().fbAtualizaCampo(u"PRODUTO"_s, u"ATIVO"_s, u"VARCHAR10"_s, u"NOT NULL"_s,
                                            u"S"_s, u"Produtos"_s, u"Produto ativo"_s));
    };
    chamada();
    EXPECT_TRUE(coluna(u"PRODUTO.ATIVO"_s)
                    .startsWith(u"COLUNA PRODUTO.ATIVO | VARCHAR10 | NOT NULL | DEFAULT 'S' | "
                                u"Produto ativo"_s))
        << coluna(u"PRODUTO.ATIVO"_s).toStdString();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRODUTO WHERE ATIVO = 'S'"_s), u"2"_s);
    EXPECT_EQ(retrato().Linha(u"TABELA PRODUTO"_s), u"TABELA PRODUTO | Produtos"_s);
    esperaSemMudanca(chamada);
    EXPECT_TRUE(m_erros.empty());
    EXPECT_EQ(m_progresso.front(), std::make_pair(1, u"Campo: ATIVO Tabela: PRODUTO"_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, DefaultDeBrancosEntraNasLinhasSemClausula)
{
    utils().fbAtualizaCampo(u"PRODUTO"_s, u"MARCA"_s, u"VARCHAR10"_s, QString(), u" "_s);
    EXPECT_EQ(coluna(u"PRODUTO.MARCA"_s).section(u" | "_s, 1, 3), u"VARCHAR10 | NULL | <null>"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRODUTO WHERE MARCA = ' '"_s), u"2"_s);

    // NOT NULL as well: the rows get the blanks before the flag, which the engine checks.
    auto chamada = [&] {
        utils().fbAtualizaCampo(u"PRODUTO"_s, u"LINHA"_s, u"VARCHAR10"_s, u"NOT NULL"_s, u" "_s);
    };
    chamada();
    EXPECT_EQ(coluna(u"PRODUTO.LINHA"_s).section(u" | "_s, 1, 3),
              u"VARCHAR10 | NOT NULL | <null>"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRODUTO WHERE LINHA = ' '"_s), u"2"_s);
    esperaSemMudanca(chamada);
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDEstruturaTest, TabelaAusenteNasceComACampo)
{
    auto chamada = [&] {
        utils().fbAtualizaCampo(u"NOVA"_s, u"CODIGO"_s, u"INTEIRO"_s, u"NOT NULL"_s, u"0"_s,
                                u"Nova"_s, u"Codigo"_s);
    };
    chamada();
    EXPECT_EQ(coluna(u"NOVA.CODIGO"_s),
              u"COLUNA NOVA.CODIGO | INTEIRO | NOT NULL | <null> | <null> | 0"_s);
    EXPECT_EQ(retrato().Linha(u"TABELA NOVA"_s),
              u"TABELA NOVA | <null>"_s); // descriptions wait for the next call
}

TEST_F(TUtilsAtualizaBDEstruturaTest, DominioDiferenteMudaEDepoisAlinhaONotNull)
{
    executa({u"ALTER TABLE PRODUTO ADD OBS VARCHAR20"_s,
             u"UPDATE PRODUTO SET OBS = 'o' WHERE CODPROD = '1'"_s});
    auto chamada = [&] {
        utils().fbAtualizaCampo(u"PRODUTO"_s, u"OBS"_s, u"VARCHAR50"_s, u"NOT NULL"_s, u"X"_s);
    };
    chamada();
    EXPECT_EQ(coluna(u"PRODUTO.OBS"_s).section(u" | "_s, 1, 2), u"VARCHAR50 | NULL"_s);
    EXPECT_EQ(utils().gsObtemValor, u"VARCHAR20"_s);
    EXPECT_EQ(valor(u"SELECT LIST(OBS) FROM (SELECT OBS FROM PRODUTO ORDER BY CODPROD)"_s),
              u"o,X"_s);

    chamada();
    EXPECT_EQ(coluna(u"PRODUTO.OBS"_s).section(u" | "_s, 1, 2), u"VARCHAR50 | NOT NULL"_s);
    esperaSemMudanca(chamada);

    utils().fbAtualizaCampo(u"PRODUTO"_s, u"OBS"_s, u"VARCHAR50"_s, QString(), QString());
    EXPECT_EQ(coluna(u"PRODUTO.OBS"_s).section(u" | "_s, 1, 2), u"VARCHAR50 | NULL"_s);
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDEstruturaTest, DominioRecusadoPeloBancoChegaAoCallback)
{
    esperaSemMudanca([&] {
        EXPECT_THROW(utils().fbAtualizaCampo(u"PRODUTO"_s, u"DESCRICAO"_s, u"VARCHAR10"_s,
                                             QString(), QString()),
                     std::exception);
    });
    EXPECT_EQ(contextos(), (QStringList{u"fbAtualizaEstruturaCampo TAB:PRODUTO CAMP:DESCRICAO"_s,
                                        u"AtualizaEstruturaCampo:PRODUTO|DESCRICAO"_s}));
    EXPECT_TRUE(m_erros[0].second.startsWith(u"Exceção: "_s));
    EXPECT_TRUE(m_erros[0].second.contains(u"DESCRICAO"_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, SemAtualizarNotNullNadaMuda)
{
    esperaSemMudanca([&] {
        utils().fbAtualizaEstruturaCampo(u"PRODUTO"_s, u"DESCRICAO"_s, u"VARCHAR50"_s,
                                         u"NOT NULL"_s, u"X"_s, false);
    });
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRODUTO WHERE DESCRICAO IS NULL"_s), u"1"_s);
}

TEST_F(TUtilsAtualizaBDEstruturaTest, DominioAusenteRegistraSemLevantar)
{
    // Also for a table still to be made: the table is not created without its column.
    for (const char16_t *tabela : {u"PRODUTO", u"PRODUTOPESO"}) {
        SCOPED_TRACE(QString::fromUtf16(tabela).toStdString());
        m_erros.clear();
        esperaSemMudanca([&] {
            EXPECT_FALSE(utils().fbAtualizaCampo(QString::fromUtf16(tabela), u"PESO"_s,
                                                 u"NUMERICO15"_s, u"NOT NULL"_s, u"0"_s));
        });
        EXPECT_EQ(m_erros,
                  (std::vector<TErroRecebido>{{u"fbAtualizaEstruturaCampo"_s,
                                               u"Exceção: Dominio não existe NUMERICO15"_s}}));
        EXPECT_EQ(m_progresso.back(),
                  std::make_pair(
                      1, u"Dominio Não Existe \"NUMERICO15\". Atualizações serão canceladas"_s));
        EXPECT_TRUE(utils().vPossuiErro);
    }
}

TEST_F(TUtilsAtualizaBDEstruturaTest, TabelaDeNomeMaiorQueOCatalogoNaoTemOQueMudar)
{
    const QString longo = u"TABELA_DE_NOME_MAIOR_QUE_O_CATALOGO"_s;
    esperaSemMudanca([&] {
        utils().ReCalculaIndice(longo);
        utils().pexcluirpk(longo);
        utils().PAtivaTriggers(longo, false);
        utils().PAtivaTriggers(longo, true);
        EXPECT_TRUE(utils().fbAtualizaTrigger(longo, u"T_BI"_s, 6, QString()));
    });
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDEstruturaTest, NotNullRecusadoPeloBancoChegaAoCallback)
{
    // NULLs and no default: the engine refuses the flag, and the refusal is reported, not forced.
    EXPECT_THROW(utils().fbAtualizaCampo(u"PRODUTO"_s, u"DESCRICAO"_s, u"VARCHAR50"_s,
                                         u"NOT NULL"_s, QString()),
                 std::exception);
    EXPECT_EQ(contextos(), (QStringList{u"fbAtualizaNotNull TAB:PRODUTO CAMP:DESCRICAO"_s,
                                        u"fbAtualizaNotNull:PRODUTO|DESCRICAO"_s,
                                        u"AtualizaEstruturaCampo:PRODUTO|DESCRICAO"_s}));
    EXPECT_TRUE(m_erros[0].second.startsWith(u"Exceção: "_s));
    EXPECT_EQ(coluna(u"PRODUTO.DESCRICAO"_s).section(u" | "_s, 1, 2), u"VARCHAR50 | NULL"_s);
    EXPECT_FALSE(conexao().EmTransacao());
}

TEST_F(TUtilsAtualizaBDEstruturaTest, NomeInvalidoNaoChegaAoBanco)
{
    EXPECT_THROW(utils().fbAtualizaCampo(u"PRODUTO"_s, u"X INTEGER, Y"_s, u"INTEIRO"_s, QString(),
                                         QString()),
                 EBase);
    EXPECT_EQ(contextos(), QStringList{u"AtualizaEstruturaCampo:PRODUTO|X INTEGER, Y"_s});
}

TEST_F(TUtilsAtualizaBDEstruturaTest, TabelaExistenteNaoRegistraAlreadyExists)
{
    EXPECT_THROW(utils().fbAtualizaEstruturaTabela(u"PRODUTO"_s, u"X"_s, u"INTEIRO"_s, QString()),
                 std::exception);
    EXPECT_TRUE(m_erros.empty() || !m_erros[0].second.contains(u"already exists"_s));
    EXPECT_THROW(utils().fbAtualizaEstruturaTabela(u"OUTRA"_s, u"X"_s, u"NAOEXISTE"_s, QString()),
                 std::exception);
    ASSERT_FALSE(m_erros.empty());
    EXPECT_EQ(m_erros.back().first, u"fbAtualizaEstruturaTabela TAB:OUTRA CAMP:X"_s);
    EXPECT_FALSE(m_erros.back().second.startsWith(u"Exceção"_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, DominioCriadoUmaVez)
{
    auto chamada = [&] {
        utils().fbAtualizaEstruturaDominio(u"CHAR30"_s, u"CHAR(30)"_s, u"NOT NULL"_s);
    };
    chamada();
    EXPECT_TRUE(retrato().Contem(u"DOMINIO CHAR30"_s));
    esperaSemMudanca(chamada);
    // An existing domain stays as it is, whatever type is asked.
    esperaSemMudanca(
        [&] { utils().fbAtualizaEstruturaDominio(u"CHAR30"_s, u"CHAR(40)"_s, QString()); });
    EXPECT_THROW(utils().fbAtualizaEstruturaDominio(u"RUIM"_s, u"TIPO_QUE_NAO_HA"_s, QString()),
                 std::exception);
    EXPECT_EQ(contextos(), (QStringList{u"fbAtualizaEstruturaDominio DOM:RUIM"_s,
                                        u"fbAtualizaEstruturaDominio:RUIM"_s}));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, DescricoesSoQuandoDiferentes)
{
    auto chamada = [&] {
        utils().VerificaDescricaoTabela(u"produto"_s, u"Cadastro de produtos"_s);
        utils().VerificaDescricaoCampo(u"descricao"_s, u"produto"_s, u"Nome d'ele"_s);
    };
    chamada();
    EXPECT_TRUE(coluna(u"PRODUTO.DESCRICAO"_s).contains(u"Nome d'ele"_s));
    EXPECT_EQ(retrato().Linha(u"TABELA PRODUTO"_s), u"TABELA PRODUTO | Cadastro de produtos"_s);
    esperaSemMudanca(chamada);
    EXPECT_TRUE(utils().fbAtualizaDescricaoCampo(u"DESCRICAO"_s, u"PRODUTO"_s, u"Outra"_s));
    EXPECT_TRUE(coluna(u"PRODUTO.DESCRICAO"_s).contains(u"Outra"_s));
    EXPECT_FALSE(utils().fbAtualizaDescricaoCampo(u"NAO_HA"_s, u"PRODUTO"_s, u"Outra"_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, ExcluiCampoSoQuandoExiste)
{
    utils().ExcluiCampo(u"PRODUTO"_s, u"DESCRICAO"_s);
    EXPECT_FALSE(retrato().Contem(u"COLUNA PRODUTO.DESCRICAO"_s));
    esperaSemMudanca([&] { utils().ExcluiCampo(u"PRODUTO"_s, u"DESCRICAO"_s); });
}

TEST_F(TUtilsAtualizaBDEstruturaTest, GeneratorNuncaDesce)
{
    utils().fbAtualizaGenerator(u"G_PRODUTO"_s, 0);
    EXPECT_EQ(retrato().Linha(u"GENERATOR G_PRODUTO"_s), u"GENERATOR G_PRODUTO | 0"_s);
    utils().fbAtualizaGenerator(u"G_PRODUTO"_s, 50);
    EXPECT_EQ(retrato().Linha(u"GENERATOR G_PRODUTO"_s), u"GENERATOR G_PRODUTO | 50"_s);
    esperaSemMudanca([&] { utils().fbAtualizaGenerator(u"G_PRODUTO"_s, 50); });
    esperaSemMudanca([&] { utils().fbAtualizaGenerator(u"G_PRODUTO"_s, 10); });
    EXPECT_EQ(retrato().Linha(u"GENERATOR G_PRODUTO"_s), u"GENERATOR G_PRODUTO | 50"_s);
    EXPECT_EQ(m_progresso.back(), std::make_pair(1, u"Criando Generator G_PRODUTO"_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, IndiceCriadoERecriadoComoPedido)
{
    auto chamada = [&] {
        utils().fbAtualizaEstruturaIndex(u"IDX_PRODUTO"_s, u"PRODUTO"_s, u"descricao, codprod"_s);
    };
    chamada();
    EXPECT_EQ(retrato().Linha(u"INDICE IDX_PRODUTO"_s),
              u"INDICE IDX_PRODUTO | PRODUTO | 0 | 0 | 0 | DESCRICAO,CODPROD"_s);
    esperaSemMudanca(chamada); // a list in lower case matches the catalogue
    utils().fbAtualizaEstruturaIndex(u"IDX_PRODUTO"_s, u"PRODUTO"_s, u"CODPROD"_s, true, true);
    EXPECT_EQ(retrato().Linha(u"INDICE IDX_PRODUTO"_s),
              u"INDICE IDX_PRODUTO | PRODUTO | 1 | 1 | 0 | CODPROD"_s);
    esperaSemMudanca([&] {
        utils().fbAtualizaEstruturaIndex(u"IDX_PRODUTO"_s, u"PRODUTO"_s, u"CODPROD"_s, true, true);
    });
    EXPECT_EQ(m_progresso.back(),
              std::make_pair(1, u"Alterando Indice IDX_PRODUTO da tabela PRODUTO"_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, IndiceUnicoSobreDuplicadosChegaAoCallback)
{
    executa(u"INSERT INTO PRODUTO VALUES ('3', 'A')"_s);
    EXPECT_THROW(
        utils().fbAtualizaEstruturaIndex(u"IDX_DESC"_s, u"PRODUTO"_s, u"DESCRICAO"_s, true),
        std::exception);
    EXPECT_EQ(contextos(), (QStringList{u"fbAtualizaEstruturaIndex TAB:PRODUTO CAMP:DESCRICAO"_s,
                                        u"fbAtualizaEstruturaIndex:PRODUTO|DESCRICAO"_s}));
    EXPECT_FALSE(retrato().Contem(u"INDICE IDX_DESC"_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, ChavePrimariaCriadaComNotNullETrocadaNumaTransacao)
{
    executa(u"UPDATE PRODUTO SET DESCRICAO = 'B' WHERE DESCRICAO IS NULL"_s);
    auto chamada = [&] {
        utils().fbCriaConstraint(u"PK"_s, u"PK_PRODUTO"_s, u"CODPROD"_s, u"PRODUTO"_s);
    };
    chamada();
    EXPECT_EQ(retrato().Linha(u"RESTRICAO PK_PRODUTO"_s),
              u"RESTRICAO PK_PRODUTO | PRIMARY KEY | PRODUTO | PK_PRODUTO | CODPROD"_s);
    esperaSemMudanca(chamada);

    utils().fbCriaConstraint(u"PK"_s, u"PK_PRODUTO"_s, u"CODPROD, DESCRICAO"_s, u"PRODUTO"_s);
    EXPECT_EQ(retrato().Linha(u"RESTRICAO PK_PRODUTO"_s),
              u"RESTRICAO PK_PRODUTO | PRIMARY KEY | PRODUTO | PK_PRODUTO | CODPROD,DESCRICAO"_s);
    EXPECT_EQ(coluna(u"PRODUTO.DESCRICAO"_s).section(u" | "_s, 2, 2), u"NOT NULL"_s);
    esperaSemMudanca([&] {
        utils().fbCriaConstraint(u"PK"_s, u"PK_PRODUTO"_s, u"CODPROD,DESCRICAO"_s, u"PRODUTO"_s);
    });
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDEstruturaTest, ChaveComDuplicadosFicaComoEstava)
{
    executa({u"UPDATE PRODUTO SET DESCRICAO = 'A'"_s,
             u"ALTER TABLE PRODUTO ADD CONSTRAINT PK_PRODUTO PRIMARY KEY (CODPROD)"_s});
    esperaSemMudanca([&] {
        EXPECT_THROW(
            utils().fbCriaConstraint(u"PK"_s, u"PK_PRODUTO"_s, u"DESCRICAO"_s, u"PRODUTO"_s),
            std::exception);
    });
    EXPECT_EQ(
        m_erros,
        (std::vector<TErroRecebido>{
            {u"fbAtualizaEstruturaConstraint TAB:PRODUTO CAMP:PK_PRODUTO"_s,
             u"Exceção: Existem registros duplicados em relação a chave primaria da tabela PRODUTO"_s}}));
    EXPECT_FALSE(conexao().EmTransacao());
}

TEST_F(TUtilsAtualizaBDEstruturaTest, ChaveDeOutroNomeFalhaEPexcluirpkAbreCaminho)
{
    executa(u"ALTER TABLE PRODUTO ADD CONSTRAINT PK_ANTIGA PRIMARY KEY (CODPROD)"_s);
    EXPECT_THROW(utils().fbCriaConstraint(u"PK"_s, u"PK_PRODUTO"_s, u"CODPROD"_s, u"PRODUTO"_s),
                 std::exception);
    ASSERT_EQ(m_erros.size(), 1u);
    EXPECT_EQ(m_erros[0].first, u"fbAtualizaEstruturaConstraint TAB:PRODUTO CAMP:PK_PRODUTO"_s);
    utils().pexcluirpk(u"produto"_s);
    EXPECT_FALSE(retrato().Contem(u"RESTRICAO PK_ANTIGA"_s));
    utils().fbCriaConstraint(u"PK"_s, u"PK_PRODUTO"_s, u"CODPROD"_s, u"PRODUTO"_s);
    esperaSemMudanca(
        [&] { utils().pexcluirpk(u"produto"_s); }); // a key named after the table stays
}

TEST_F(TUtilsAtualizaBDEstruturaTest, UnicaEEstrangeiraSoQuandoFaltam)
{
    executa({u"ALTER TABLE PRODUTO ADD CONSTRAINT PK_PRODUTO PRIMARY KEY (CODPROD)"_s,
             u"CREATE TABLE ESTOQUE (CODPROD VARCHAR10 NOT NULL, QTD NUMERICO)"_s});
    auto unica = [&] {
        utils().fbCriaConstraint(u"UNQ"_s, u"UNQ_DESCRICAO"_s, u"DESCRICAO"_s, u"PRODUTO"_s);
    };
    unica();
    EXPECT_EQ(retrato().Linha(u"RESTRICAO UNQ_DESCRICAO"_s),
              u"RESTRICAO UNQ_DESCRICAO | UNIQUE | PRODUTO | UNQ_DESCRICAO | DESCRICAO"_s);
    esperaSemMudanca(unica);

    auto estrangeira = [&] {
        utils().fbCriaConstraint(u"FK"_s, u"FK_ESTOQUE"_s, u"CODPROD"_s, u"ESTOQUE"_s, u"CODPROD"_s,
                                 u"PRODUTO"_s);
    };
    recriaUtils(true);
    esperaSemMudanca(estrangeira); // the integration switch says no foreign keys
    recriaUtils(false);
    estrangeira();
    EXPECT_TRUE(retrato()
                    .Linha(u"RESTRICAO FK_ESTOQUE"_s)
                    .startsWith(u"RESTRICAO FK_ESTOQUE | FOREIGN KEY | ESTOQUE"_s));
    esperaSemMudanca(estrangeira);

    EXPECT_THROW(utils().fbCriaConstraint(u"FK"_s, u"FK_RUIM"_s, u"QTD"_s, u"ESTOQUE"_s, u"X"_s,
                                          u"NAO_HA"_s),
                 std::exception);
    EXPECT_EQ(contextos(),
              QStringList{u"fbAtualizaEstruturaConstraint TAB:ESTOQUE CONST:FK_RUIM"_s});
}

TEST_F(TUtilsAtualizaBDEstruturaTest, ExclusaoDeRestricoes)
{
    executa(u"ALTER TABLE PRODUTO ADD CONSTRAINT UNQ_DESCRICAO UNIQUE (DESCRICAO)"_s);
    utils().fbExcluiConstraint(u"UNQ_DESCRICAO"_s, u"PRODUTO"_s);
    EXPECT_FALSE(retrato().Contem(u"RESTRICAO UNQ_DESCRICAO"_s));
    esperaSemMudanca([&] { utils().fbExcluiConstraint(u"UNQ_DESCRICAO"_s, u"PRODUTO"_s); });
    esperaSemMudanca([&] { utils().PExcluiConstraint(u" "_s, u"UNQ_DESCRICAO"_s); });
    EXPECT_THROW(utils().PExcluiConstraint(u"PRODUTO"_s, u"UNQ_DESCRICAO"_s), std::exception);
    EXPECT_EQ(contextos(),
              QStringList{u"PExcluiConstraint Tabela:PRODUTO Nome Indice:UNQ_DESCRICAO"_s});
}

TEST_F(TUtilsAtualizaBDEstruturaTest, TriggerCriadaAlteradaEExcluida)
{
    const QString corpo = u"BEGIN\r  NEW.DESCRICAO = UPPER(NEW.DESCRICAO);\rEND"_s;
    auto chamada = [&] { utils().fbAtualizaTrigger(u"PRODUTO"_s, u"PRODUTO_BI0"_s, 0, corpo); };
    chamada();
    EXPECT_TRUE(comandosDdl().last().startsWith(
        u"CREATE TRIGGER PRODUTO_BI0 FOR PRODUTO\rACTIVE BEFORE INSERT "
        u"POSITION 0 \rAS \r"_s
        + corpo));
    EXPECT_TRUE(retrato()
                    .Linha(u"TRIGGER PRODUTO_BI0"_s)
                    .startsWith(u"TRIGGER PRODUTO_BI0 | PRODUTO | 1 | 0 | ATIVA"_s));
    esperaSemMudanca(chamada);
    executa(u"INSERT INTO PRODUTO VALUES ('3', 'abc')"_s);
    EXPECT_EQ(valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '3'"_s), u"ABC"_s);

    executa(u"ALTER TRIGGER PRODUTO_BI0 INACTIVE"_s);
    utils().fbAtualizaTrigger(u"PRODUTO"_s, u"PRODUTO_BI0"_s, 2,
                              corpo); // ALTER makes it active again
    EXPECT_TRUE(comandosDdl().last().startsWith(
        u"ALTER TRIGGER PRODUTO_BI0\rACTIVE BEFORE UPDATE POSITION 0 \ras \r"_s));
    EXPECT_TRUE(retrato()
                    .Linha(u"TRIGGER PRODUTO_BI0"_s)
                    .startsWith(u"TRIGGER PRODUTO_BI0 | PRODUTO | 3 | 0 | ATIVA"_s));

    utils().fbAtualizaTrigger(u"PRODUTO"_s, u"PRODUTO_BI0"_s, 6, QString());
    EXPECT_FALSE(retrato().Contem(u"TRIGGER PRODUTO_BI0"_s));
    esperaSemMudanca([&] {
        EXPECT_TRUE(utils().fbAtualizaTrigger(u"PRODUTO"_s, u"PRODUTO_BI0"_s, 6, QString()));
    });

    EXPECT_THROW(utils().fbAtualizaTrigger(u"PRODUTO"_s, u"PRODUTO_BI1"_s, 0,
                                           u"BEGIN NEW.NAO_HA = 1; END"_s),
                 std::exception);
    EXPECT_EQ(contextos(), (QStringList{u"fbAtualizaTrigger TAB:PRODUTO TRIGGER:PRODUTO_BI1"_s,
                                        u"fbAtualizaTrigger:PRODUTO|PRODUTO_BI1"_s}));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, ExcecaoCriadaEAlterada)
{
    auto chamada = [&] { utils().fbAtualizaException(u"E_PRODUTO"_s, u"Produto 'inválido'"_s); };
    chamada();
    EXPECT_EQ(retrato().Linha(u"EXCECAO E_PRODUTO"_s), u"EXCECAO E_PRODUTO | Produto 'inválido'"_s);
    esperaSemMudanca(chamada);
    utils().fbAtualizaException(u"E_PRODUTO"_s, u"Outro texto"_s);
    EXPECT_EQ(retrato().Linha(u"EXCECAO E_PRODUTO"_s), u"EXCECAO E_PRODUTO | Outro texto"_s);
    EXPECT_THROW(utils().fbAtualizaException(u"E_LONGA"_s, QString(1100, u'x')), std::exception);
    EXPECT_EQ(contextos(), (QStringList{u"fbAtualizaException EXCEPTION:E_LONGA"_s,
                                        u"fbAtualizaException:E_LONGA"_s}));
    EXPECT_TRUE(m_erros[0].second.startsWith(u" Exceção: "_s));
}

TEST_F(TUtilsAtualizaBDEstruturaTest, TriggersVoltamAoEstadoDeAntes)
{
    executa(
        {u"CREATE TRIGGER PRODUTO_A FOR PRODUTO ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN END"_s,
         u"CREATE TRIGGER PRODUTO_B FOR PRODUTO INACTIVE BEFORE UPDATE POSITION 0 AS BEGIN END"_s});
    const TRetratoCatalogo antes = retrato();
    utils().PAtivaTriggers(u"produto"_s, false);
    EXPECT_TRUE(retrato().Linha(u"TRIGGER PRODUTO_A"_s).contains(u"INATIVA"_s));
    utils().PAtivaTriggers(u"produto"_s, true);
    const TRetratoCatalogo depois = retrato();
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
}

TEST_F(TUtilsAtualizaBDEstruturaTest, DesligarTriggersDentroDoPassoNaoConfirmaOPasso)
{
    executa(u"CREATE TRIGGER PRODUTO_A FOR PRODUTO ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN END"_s);
    conexao().IniciaTransacao();
    executa(u"INSERT INTO PRODUTO VALUES ('3', 'C')"_s);
    utils().PAtivaTriggers(u"PRODUTO"_s, false);
    ASSERT_TRUE(conexao().EmTransacao()); // the step's transaction is still the step's
    conexao().CancelaTransacao();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRODUTO"_s), u"2"_s);
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDEstruturaTest, GeneratorIndiceEConstraintNaoEncerramOPasso)
{
    const std::pair<const char *, std::function<void(TUtilsAtualizaBD &)>> casos[] = {
        {"generator", [](TUtilsAtualizaBD &u) { u.fbAtualizaGenerator(u"GEN_PASSO"_s, 5); }},
        {"indice",
         [](TUtilsAtualizaBD &u) {
             u.fbAtualizaEstruturaIndex(u"IDX_PASSO"_s, u"PRODUTO"_s, u"CODPROD"_s);
         }},
        {"constraint",
         [](TUtilsAtualizaBD &u) {
             u.fbAtualizaEstruturaConstraint(u"UNQ"_s, u"UNQ_PASSO"_s, u"CODPROD"_s,
                                             u"PRODUTO"_s, {}, {}, true);
         }},
    };
    for (const auto &[nome, chamada] : casos) {
        SCOPED_TRACE(nome);
        conexao().IniciaTransacao();
        executa(u"INSERT INTO PRODUTO VALUES ('3', 'C')"_s);
        chamada(utils());
        ASSERT_TRUE(conexao().EmTransacao()); // neither committed nor rolled back
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRODUTO"_s), u"3"_s);
        conexao().CancelaTransacao();
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRODUTO"_s), u"2"_s);
    }
    EXPECT_TRUE(m_erros.empty());
}

struct CasoFalha
{
    const char *nome;
    std::function<void(TUtilsAtualizaBD &)> chamada;
    QStringList contextos;
};

TEST_F(TUtilsAtualizaBDEstruturaTest, FalhasTrazemOContextoDeCadaOperacao)
{
    executa({u"ALTER TABLE PRODUTO ADD CONSTRAINT PK_ANTIGA PRIMARY KEY (CODPROD)"_s,
             u"CREATE TABLE ITEM (CODPROD VARCHAR10 REFERENCES PRODUTO (CODPROD))"_s,
             u"CREATE TABLE PARATLM (INTEGGERAL INTEGER)"_s, u"INSERT INTO PARATLM VALUES (0)"_s,
             u"CREATE EXCEPTION E_NAO 'não'"_s,
             u"CREATE TRIGGER PARATLM_BU FOR PARATLM ACTIVE BEFORE UPDATE POSITION 0 AS "
             u"BEGIN EXCEPTION E_NAO; END"_s});
    const CasoFalha casos[] = {
        {"generator", // a name the statement cannot take
         [](TUtilsAtualizaBD &u) { u.fbAtualizaGenerator(u"1G"_s, 0); },
         {u"fbAtualizaGenerator GEN:1G"_s}},
        {"descricao da tabela",
         [](TUtilsAtualizaBD &u) { u.VerificaDescricaoTabela(u"NAO_HA"_s, u"x"_s); },
         {u"VerificaDescricaoTabela TAB:NAO_HA"_s}},
        {"descricao da coluna",
         [](TUtilsAtualizaBD &u) { u.VerificaDescricaoCampo(u"NAO_HA"_s, u"PRODUTO"_s, u"x"_s); },
         {u"VerificaDescricaoCampo TAB:PRODUTO CAMP:NAO_HA"_s}},
        {"chave em uso",
         [](TUtilsAtualizaBD &u) { u.pexcluirpk(u"PRODUTO"_s); },
         {u"pexcluirpk  TAB:PRODUTO Nome PK:PK_ANTIGA"_s}},
        {"chave de integracao",
         [](TUtilsAtualizaBD &u) { u.PTrataIntegracao(1); },
         {u"PTrataIntegracao TAB: ParaTlm"_s}},
    };
    for (const CasoFalha &caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_erros.clear();
        EXPECT_THROW(caso.chamada(utils()), std::exception);
        EXPECT_EQ(contextos(), caso.contextos);
        EXPECT_FALSE(conexao().EmTransacao());
    }
}

namespace {
using TNulidade = TUtilsAtualizaBD::TNulidade;

struct CasoGaranteCampo
{
    const char *nome;
    const char16_t *coluna;
    const char16_t *definicao; ///< as the column stands before the call; nullptr: absent
    const char16_t *valor;     ///< held by the first row, and kept; nullptr: not checked
    const char16_t *dominio;
    TNulidade nulidade;
    const char16_t *padrao;
    const char16_t *esperado; ///< domain and flag after the call
};

// Never narrower, never a value lost; NOT NULL set when asked, cleared only when asked and never
// on a key column.
constexpr CasoGaranteCampo g_casosGaranteCampo[] = {
    {"ausente entra com o padrao", u"NOVO", nullptr, nullptr, u"VARCHAR20", TNulidade::NotNull,
     u"X", u"VARCHAR20 | NOT NULL"},
    {"texto alarga", u"ALARGA", u"VARCHAR10", u"AB", u"VARCHAR50", TNulidade::Manter, u"",
     u"VARCHAR50 | NULL"},
    {"texto mais largo fica", u"LARGO", u"VARCHAR50", u"AB", u"VARCHAR10", TNulidade::Manter, u"",
     u"VARCHAR50 | NULL"},
    {"char vira varchar nao mais estreito", u"FIXO", u"CHAR20", u"AB", u"VARCHAR20",
     TNulidade::Manter, u"", u"VARCHAR20 | NULL"},
    {"varchar nao vira char", u"VARIAVEL", u"VARCHAR10", u"AB", u"CHAR20", TNulidade::Manter, u"",
     u"VARCHAR10 | NULL"},
    {"inteiro vira double", u"QTD", u"INTEIRO", u"7", u"NUMERICO", TNulidade::Manter, u"",
     u"NUMERICO | NULL"},
    {"smallint vira inteiro", u"PEQ", u"PEQUENO", u"7", u"INTEIRO", TNulidade::Manter, u"",
     u"INTEIRO | NULL"},
    {"double nao vira inteiro", u"PRECO", u"NUMERICO", u"7.5", u"INTEIRO", TNulidade::Manter, u"",
     u"NUMERICO | NULL"},
    {"numero nao vira texto", u"NUM", u"INTEIRO", u"7", u"VARCHAR50", TNulidade::Manter, u"",
     u"INTEIRO | NULL"},
    {"texto nao vira numero", u"TXT", u"VARCHAR10", u"7", u"INTEIRO", TNulidade::Manter, u"",
     u"VARCHAR10 | NULL"},
    {"blob fica", u"OBS", u"TEXTO", nullptr, u"VARCHAR50", TNulidade::Manter, u"",
     u"TEXTO | NULL"},
    {"not null pedido preenche e marca", u"ATIVO", u"VARCHAR10", u"AB", u"VARCHAR10",
     TNulidade::NotNull, u"S", u"VARCHAR10 | NOT NULL"},
    {"mais largo fica e marca not null", u"NOME", u"VARCHAR50", u"AB", u"VARCHAR10",
     TNulidade::NotNull, u"S", u"VARCHAR50 | NOT NULL"},
    {"alarga e marca not null", u"CIDADE", u"VARCHAR10", u"AB", u"VARCHAR50", TNulidade::NotNull,
     u"S", u"VARCHAR50 | NOT NULL"},
    {"not null mantido sem pedido", u"TIPO", u"VARCHAR10 NOT NULL", u"AB", u"VARCHAR10",
     TNulidade::Manter, u"", u"VARCHAR10 | NOT NULL"},
    {"anulavel tira o not null", u"SERIE", u"VARCHAR10 NOT NULL", u"AB", u"VARCHAR10",
     TNulidade::Anulavel, u"", u"VARCHAR10 | NULL"},
    {"chave fica not null", u"ID", u"INTEIRO NOT NULL", u"1", u"INTEIRO", TNulidade::Anulavel, u"",
     u"INTEIRO | NOT NULL"},
};
} // namespace

TEST_F(TUtilsAtualizaBDEstruturaTest, GaranteCampoNuncaEstreitaNemPerdeDados)
{
    executa({u"CREATE DOMAIN CHAR20 AS CHAR(20)"_s, u"CREATE DOMAIN PEQUENO AS SMALLINT"_s,
             u"CREATE DOMAIN TEXTO AS BLOB SUB_TYPE 1 SEGMENT SIZE 80"_s});
    QStringList colunas;
    for (const CasoGaranteCampo &caso : g_casosGaranteCampo)
        if (caso.definicao)
            colunas << QString::fromUtf16(caso.coluna) + u" "_s
                           + QString::fromUtf16(caso.definicao);
    executa({u"CREATE TABLE REGRA ("_s + colunas.join(u", "_s) + u", PRIMARY KEY (ID))"_s});
    // The first row holds every value; the second only what a NOT NULL column needs.
    QStringList nomes, primeira, segunda;
    for (const CasoGaranteCampo &caso : g_casosGaranteCampo) {
        if (!caso.definicao || !caso.valor)
            continue;
        nomes << QString::fromUtf16(caso.coluna);
        primeira << u"'"_s + QString::fromUtf16(caso.valor) + u"'"_s;
        const bool notNull = QString::fromUtf16(caso.definicao).contains(u"NOT NULL"_s);
        segunda << (QString::fromUtf16(caso.coluna) == u"ID"_s ? u"'2'"_s
                    : notNull                                  ? primeira.last()
                                                               : u"NULL"_s);
    }
    executa({u"INSERT INTO REGRA ("_s + nomes.join(u", "_s) + u") VALUES ("_s
                 + primeira.join(u", "_s) + u")"_s,
             u"INSERT INTO REGRA ("_s + nomes.join(u", "_s) + u") VALUES ("_s
                 + segunda.join(u", "_s) + u")"_s});

    const auto garante = [&](const CasoGaranteCampo &pCaso) {
        return utils().fbGaranteCampo(u"REGRA"_s, QString::fromUtf16(pCaso.coluna),
                                      QString::fromUtf16(pCaso.dominio), pCaso.nulidade,
                                      QString::fromUtf16(pCaso.padrao));
    };
    for (const CasoGaranteCampo &caso : g_casosGaranteCampo) {
        SCOPED_TRACE(caso.nome);
        const QString coluna = QString::fromUtf16(caso.coluna);
        EXPECT_TRUE(garante(caso));
        EXPECT_EQ(retrato().Linha(u"COLUNA REGRA."_s + coluna).section(u" | "_s, 1, 2),
                  QString::fromUtf16(caso.esperado));
        if (caso.valor) {
            EXPECT_EQ(valor(u"SELECT COUNT(*) FROM REGRA WHERE ID = 1 AND "_s + coluna + u" = '"_s
                            + QString::fromUtf16(caso.valor) + u"'"_s),
                      u"1"_s);
        }
        if (caso.nulidade == TNulidade::NotNull) {
            EXPECT_EQ(valor(u"SELECT COUNT(*) FROM REGRA WHERE ID = 2 AND "_s + coluna + u" = '"_s
                            + QString::fromUtf16(caso.padrao) + u"'"_s),
                      u"1"_s);
        }
        esperaSemMudanca([&] { garante(caso); });
    }
    EXPECT_TRUE(m_erros.empty());
}
