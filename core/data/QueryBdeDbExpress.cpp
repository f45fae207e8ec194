#include "core/data/QueryBdeDbExpress.h"

#include "core/data/IdentificadorSql.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

using namespace Qt::StringLiterals;

namespace {
TFbConexao &exigeConexao(TFbConexao *pConexao)
{
    if (!pConexao)
        throw EBase(u"Objeto de conexão não informado"_s);
    return *pConexao;
}

/// Delphi's Trim: blanks and control characters off both ends.
QString apara(const QString &pTexto)
{
    qsizetype inicio = 0;
    qsizetype fim = pTexto.size();
    while (inicio < fim && pTexto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && pTexto.at(fim - 1).unicode() <= u' ')
        --fim;
    return pTexto.mid(inicio, fim - inicio);
}

QString semUltimo(const QString &pTexto)
{
    return pTexto.left(pTexto.size() - 1);
}
} // namespace

TQueryBdeDbExpress::TQueryBdeDbExpress(TFbConexao *Conexao)
    : FConexao(&exigeConexao(Conexao))
    , FDataSet(*Conexao)
{}

QStringList &TQueryBdeDbExpress::SQL()
{
    m_sqlMudou = true;
    return m_sql;
}

void TQueryBdeDbExpress::SQL(const QString &pTexto)
{
    m_sql = QStringList{pTexto};
    m_sqlMudou = true;
}

TFbComando &TQueryBdeDbExpress::comando()
{
    if (m_sqlMudou) {
        const QString texto = Texto();
        if (texto != FDataSet.Sql())
            FDataSet.DefineSql(texto);
        m_sqlMudou = false;
    }
    return FDataSet;
}

int TQueryBdeDbExpress::ParamCount()
{
    return comando().QuantidadeParametros();
}

TFbParametro TQueryBdeDbExpress::Params(int pIndice)
{
    return comando().Parametro(pIndice);
}

TFbParametro TQueryBdeDbExpress::ParamByName(const QString &Value)
{
    return comando().Parametro(Value);
}

void TQueryBdeDbExpress::ExecSql()
{
    TFbComando &c = comando();
    c.Fecha();
    c.Executa();
}

void TQueryBdeDbExpress::Open()
{
    TFbComando &c = comando();
    c.Fecha();
    c.Executa();
}

void TQueryBdeDbExpress::Close()
{
    FDataSet.Fecha();
}

void TQueryBdeDbExpress::First()
{
    FDataSet.Primeiro();
}

void TQueryBdeDbExpress::Next()
{
    FDataSet.Proximo();
}

void TQueryBdeDbExpress::Last()
{
    FDataSet.Ultimo();
}

bool TQueryBdeDbExpress::IsEmpty() const
{
    return FDataSet.Vazio();
}

bool TQueryBdeDbExpress::Active() const
{
    return FDataSet.Ativo();
}

bool TQueryBdeDbExpress::Eof() const
{
    return FDataSet.Eof();
}

qsizetype TQueryBdeDbExpress::RecNo() const
{
    return FDataSet.Linha();
}

void TQueryBdeDbExpress::RecNo(qsizetype pRecNo)
{
    FDataSet.IrParaLinha(pRecNo);
}

qint64 TQueryBdeDbExpress::RowsAffected() const
{
    return FDataSet.LinhasAfetadas();
}

int TQueryBdeDbExpress::FieldCount() const
{
    return FDataSet.QuantidadeCampos();
}

TFbCampo TQueryBdeDbExpress::Fields(int pIndice) const
{
    return FDataSet.Campo(pIndice);
}

TFbCampo TQueryBdeDbExpress::FieldByName(const QString &FieldName) const
{
    return FDataSet.Campo(FieldName);
}

std::optional<TFbCampo> TQueryBdeDbExpress::FindField(const QString &FieldName) const
{
    return FDataSet.ProcuraCampo(FieldName);
}

void TQueryBdeDbExpress::CriaInsert(const QString &VFNomeTabela, const QStringList &VFCampos,
                                    const QString &VFPrefixoParametros)
{
    Close();
    identificadorSql(VFNomeTabela);
    QString campos;
    QString parametros;
    for (const QString &campo : VFCampos) {
        identificadorSql(VFPrefixoParametros + campo);
        campos += campo + u", "_s;
        parametros += u":"_s + VFPrefixoParametros + campo + u", "_s;
    }
    SQL(u"insert into %1\r(%2)\rvalues\r(%3)"_s.arg(VFNomeTabela, semUltimo(apara(campos)),
                                                    semUltimo(apara(parametros))));
}

void TQueryBdeDbExpress::CriaUpdate(const QString &VFNomeTabela, const QStringList &VFCamposUpdate,
                                    const QStringList &VFCamposWhere,
                                    const QString &VFPrefixoParametros)
{
    Close();
    identificadorSql(VFNomeTabela);
    QString atribuicoes;
    for (const QString &campo : VFCamposUpdate) {
        identificadorSql(VFPrefixoParametros + campo);
        atribuicoes += u"    %2 = :%1%2,\r"_s.arg(VFPrefixoParametros, campo);
    }
    QString condicoes;
    for (const QString &campo : VFCamposWhere) {
        identificadorSql(VFPrefixoParametros + campo);
        condicoes += u"and %2 = :%1%2\r"_s.arg(VFPrefixoParametros, campo);
    }
    SQL(u"update %1\rset %2\rwhere %3"_s.arg(VFNomeTabela, semUltimo(apara(atribuicoes)),
                                             condicoes.mid(3)));
}

bool TQueryBdeDbExpress::TabelaExiste(const QString &VFTabela)
{
    Close();
    SQL(u"select Count(RDB$RELATIONS.RDB$RELATION_NAME) as Cnt"_s);
    m_sql << u"from RDB$RELATIONS"_s << u"where RDB$RELATIONS.RDB$RELATION_NAME = :PTabela"_s;
    ParamByName(u"PTabela"_s).AsString(VFTabela.toUpper());
    Open();
    const bool existe = FieldByName(u"Cnt"_s).AsInteger() > 0;
    Close();
    return existe;
}

bool TQueryBdeDbExpress::CampoExiste(const QString &VFTabela, const QString &VFCampo)
{
    Close();
    SQL(u"select Count(*) as Cnt"_s);
    m_sql << u"from RDB$RELATION_FIELDS"_s << u"where RDB$RELATION_NAME = :PTabela"_s
          << u"and   RDB$FIELD_NAME    = :PCampo"_s;
    ParamByName(u"PTabela"_s).AsString(VFTabela.toUpper());
    ParamByName(u"PCampo"_s).AsString(VFCampo.toUpper());
    Open();
    const bool existe = FieldByName(u"Cnt"_s).AsInteger() > 0;
    Close();
    return existe;
}

bool TQueryBdeDbExpress::CamposExistem(const QString &VFTabela, const QStringList &VFCampos)
{
    if (!TabelaExiste(VFTabela))
        return false;
    for (const QString &campo : VFCampos) {
        if (!CampoExiste(VFTabela, campo))
            return false;
    }
    return true;
}
