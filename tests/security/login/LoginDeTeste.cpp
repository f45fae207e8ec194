#include "tests/security/login/LoginDeTeste.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/session/USessao.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "parameters/company/UFilialBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"

using namespace Qt::StringLiterals;

TBancoDoLogin::TBancoDoLogin()
{
    const QString senhaJoao = funcoes::CodificaSenha(u"123"_s, 8);
    const QString senhaMaria = funcoes::CodificaSenha(u"456"_s, 8);
    vBanco.Executa({
        u"DELETE FROM FILIAIS"_s,
        u"INSERT INTO EMPRESA (EMPRESA) VALUES ('Comercial Teste')"_s,
        u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, ENDERECO, CODCIDADE, FILIALATIVA) "
        "VALUES ('01', 'Matriz', '12.345.678/0001-95', 'Rua A', '41069', 'S')"_s,
        u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, ENDERECO, CODCIDADE, FILIALATIVA) "
        "VALUES ('02', 'Filial Sul', '12.345.678/0002-76', 'Rua B', '41069', 'S')"_s,
        u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('03', 'Fechada', "
        "'N')"_s,
        u"INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, PODEMEXERDATA) VALUES ('JOAO', '"_s
            + senhaJoao + u"', 'S', 'S')"_s,
        u"INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO) VALUES ('MARIA', '"_s + senhaMaria
            + u"', 'N')"_s,
        u"UPDATE CADUSUA SET SENHA = '"_s + funcoes::CodificaSenha(u"ADMIN"_s, 8)
            + u"' WHERE USUARIO = 'ADMIN'"_s,
        u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
        "('JOAO', 'TRV', 'TELASENH', '2')"_s,
        u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
        "('JOAO', 'TRV', 'INFVER', '1')"_s,
        u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
        "('JOAO', 'TRV', 'CDPROD', '3')"_s,
        u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
        "('JOAO', 'TRV', 'ATUALBD1', '0')"_s,
        u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
        "('JOAO', 'FAT', 'ATUALBD1', '3')"_s,
    });
    PastaAplicacao::DefineCaminho(vBanco.Pasta().Caminho());
    Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
    TConexao::get().DefineParametrosConexaoTemp(vBanco.Caminho(), u"SYSDBA"_s, u"x"_s);
    TFilialBO::RegistraNaSessao();
    funcoes::UsuarioAtual.clear();
    funcoes::CodEmpresaAtual.clear();
}

TBancoDoLogin::~TBancoDoLogin()
{
    TConexao::get().getConn().Fecha();
    TSessao::DefineFonteFiliais({});
    PastaAplicacao::DefineCaminho(QString());
}

TFbConexao &TBancoDoLogin::Conexao() { return TConexao::get().getConn(); }

QString TBancoDoLogin::Le(const QString &pSql)
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(pSql);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
}

QDate TBancoDoLogin::LeData(const QString &pSql)
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(pSql);
    qry.Open();
    return qry.Eof() ? QDate() : qry.Fields(0).AsDate();
}
