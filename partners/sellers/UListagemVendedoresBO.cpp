#include "partners/sellers/UListagemVendedoresBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/ui/MotorImpressaoTexto.h"

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString rotasComOCodigo()
{
    QStringList colunas{u"V.CODROTA = :R"_s};
    for (int i = 2; i <= 10; ++i)
        colunas << u"V.CODROTA%1 = :R"_s.arg(i);
    return u"("_s + colunas.join(u" OR "_s) + u")"_s;
}

} // namespace

QString cepListado(const QString &pCep)
{
    const QString cep = pCep.trimmed();
    if (cep.isEmpty())
        return {};
    return cep.left(5) + u"-"_s + cep.right(3);
}

TListagemVendedoresBO::TListagemVendedoresBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

int TListagemVendedoresBO::Imprime(TMotorImpressaoTexto &pMotor, const QString &pCodRota,
                                   bool pDesativados) const
{
    QStringList condicoes;
    if (!pCodRota.trimmed().isEmpty())
        condicoes << rotasComOCodigo();
    if (!pDesativados)
        condicoes << u"COALESCE(V.ATIVO, '') <> 'N'"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT V.CODVENDEDOR, V.NOME, V.ENDERECO, V.BAIRRO, V.ESTADO, V.CODCIDADE,"
            u" V.CODROTA, V.CEP, V.TELEFONE, V.COMISSAO, C.CIDADE, R.NOMEROTA"
            u" FROM VENDEND V LEFT JOIN CIDADES C ON C.CODCIDADE = V.CODCIDADE"
            u" LEFT JOIN ROTAS R ON R.CODROTA = V.CODROTA"_s
            + (condicoes.isEmpty() ? QString() : u" WHERE "_s + condicoes.join(u" AND "_s))
            + u" ORDER BY V.CODVENDEDOR"_s);
    if (!pCodRota.trimmed().isEmpty())
        qry.ParamByName(u"R"_s).AsString(pCodRota.trimmed());
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    int impressos = 0;
    for (qry.Open(); !qry.Eof(); qry.Next(), ++impressos) {
        const auto texto = [&](const QString &pCampo) {
            return qry.FieldByName(pCampo).AsString().trimmed();
        };
        const auto ouTraco = [&](const QString &pCampo) {
            return qry.FieldByName(pCampo).IsNull() ? u"-"_s : texto(pCampo);
        };
        pMotor.ImprString({}, texto(u"CODVENDEDOR"_s), false, 0);
        pMotor.ImprString({}, texto(u"NOME"_s).left(35), false, 5);
        pMotor.ImprString({}, texto(u"ENDERECO"_s).left(42), false, 41);
        pMotor.ImprString({}, texto(u"BAIRRO"_s), false, 84);
        pMotor.ImprString({}, texto(u"ESTADO"_s), false, 119);
        pMotor.ImprString({}, texto(u"CODCIDADE"_s), false, 125);
        pMotor.ImprString({}, texto(u"CODROTA"_s), true, 131);

        QString telefone;
        funcoes::FormataTelefone(texto(u"TELEFONE"_s), telefone);
        pMotor.ImprString({}, ouTraco(u"CIDADE"_s), false, 0);
        pMotor.ImprString({}, cepListado(texto(u"CEP"_s)), false, 41);
        pMotor.ImprString({}, telefone, false, 84);
        pMotor.ImprString({}, brasil.toString(qry.FieldByName(u"COMISSAO"_s).AsFloat(), 'g', 15),
                          false, 121);
        pMotor.ImprString({}, ouTraco(u"NOMEROTA"_s), true, 131);
        pMotor.ImprString({}, {}, true, 0);
    }
    return impressos;
}
