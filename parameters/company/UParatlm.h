#pragma once
// The commercial parameters of table PARATLM, one row for the whole company.
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParatlm
{
    Q_GADGET
    Q_PROPERTY(QString Mascpreco MEMBER Mascpreco)
    Q_PROPERTY(QString Mascquant MEMBER Mascquant)
    Q_PROPERTY(int Exibecampolivre1 MEMBER Exibecampolivre1)
    Q_PROPERTY(int Exibecampolivre2 MEMBER Exibecampolivre2)
    Q_PROPERTY(int Exibecampolivre3 MEMBER Exibecampolivre3)
    Q_PROPERTY(int Exibecampolivre4 MEMBER Exibecampolivre4)
    Q_PROPERTY(QString Buscainteligref MEMBER Buscainteligref)
    Q_PROPERTY(double Percmaxdescnf MEMBER Percmaxdescnf)
    Q_PROPERTY(QString Rateiafreteaoimportar MEMBER Rateiafreteaoimportar)
    Q_PROPERTY(QString Precoavistapadrao MEMBER Precoavistapadrao)
    Q_PROPERTY(QString Emiteduplicatananf MEMBER Emiteduplicatananf)
    Q_PROPERTY(QString Focopdv MEMBER Focopdv)
    Q_PROPERTY(QString Validacabec MEMBER Validacabec)
    Q_PROPERTY(QString Permitefecharorc MEMBER Permitefecharorc)
    Q_PROPERTY(QString Bloqcancforadata MEMBER Bloqcancforadata)
    Q_PROPERTY(QString Codoperdentroestado MEMBER Codoperdentroestado)
    Q_PROPERTY(QString Codoperforaestado MEMBER Codoperforaestado)
    Q_PROPERTY(QString Usuariosf11 MEMBER Usuariosf11)
    Q_PROPERTY(QString Filtroimportaorc MEMBER Filtroimportaorc)
    Q_PROPERTY(QString Solicitausuarioorcamento MEMBER Solicitausuarioorcamento)
    Q_PROPERTY(QString Caminhologocabeorc MEMBER Caminhologocabeorc)
    Q_PROPERTY(double Percmaxdescorc MEMBER Percmaxdescorc)
    Q_PROPERTY(QString Abatetrocanfentrega MEMBER Abatetrocanfentrega)
    Q_PROPERTY(QString Codoperdevolespecial MEMBER Codoperdevolespecial)
    Q_PROPERTY(QString Devolsemprecredito MEMBER Devolsemprecredito)
    Q_PROPERTY(QString Caminhoimplaser MEMBER Caminhoimplaser)
    Q_PROPERTY(int Carenciadebitopdv MEMBER Carenciadebitopdv)
    Q_PROPERTY(QString Bloqueiaaltnfentforadata MEMBER Bloqueiaaltnfentforadata)
    Q_PROPERTY(QString Dtmvgeraldtpedido MEMBER Dtmvgeraldtpedido)
    Q_PROPERTY(QString Pegaprecoultimaentrada MEMBER Pegaprecoultimaentrada)
    Q_PROPERTY(QString Trocotrocageracredito MEMBER Trocotrocageracredito)
    Q_PROPERTY(QString Ordemvctohistoricocli MEMBER Ordemvctohistoricocli)
    Q_PROPERTY(QString Gerarrecdataentrega MEMBER Gerarrecdataentrega)
    Q_PROPERTY(QString Gerarrecdatafatura MEMBER Gerarrecdatafatura)
    Q_PROPERTY(QString Usaacrescimoprecoeditavel MEMBER Usaacrescimoprecoeditavel)
    Q_PROPERTY(QString Tipobalanca MEMBER Tipobalanca)
    Q_PROPERTY(QString Portabalanca MEMBER Portabalanca)
    Q_PROPERTY(QString Mostraoc MEMBER Mostraoc)
    Q_PROPERTY(QString Baixaestgrvpdv MEMBER Baixaestgrvpdv)
    Q_PROPERTY(QString Acaonfsemestoque MEMBER Acaonfsemestoque)
    Q_PROPERTY(QString Infobstelaprin MEMBER Infobstelaprin)
    Q_PROPERTY(int Decimaisqtdedignf MEMBER Decimaisqtdedignf)
    Q_PROPERTY(QString Usuariosf12 MEMBER Usuariosf12)
    Q_PROPERTY(QString Pedesenhasaidapdv MEMBER Pedesenhasaidapdv)
    Q_PROPERTY(QString Fatorconversaounid MEMBER Fatorconversaounid)
    Q_PROPERTY(QString Pedesenhareimpressaopdv MEMBER Pedesenhareimpressaopdv)
    Q_PROPERTY(QString Usafichacadastral MEMBER Usafichacadastral)
    Q_PROPERTY(QString Usuariosfaturanf MEMBER Usuariosfaturanf)
    Q_PROPERTY(QString Descnegativo MEMBER Descnegativo)
    Q_PROPERTY(QString Gravavenda MEMBER Gravavenda)
    Q_PROPERTY(QString Datanascimentoobrigatorio MEMBER Datanascimentoobrigatorio)
    Q_PROPERTY(QString Mudarcomissaonf MEMBER Mudarcomissaonf)
    Q_PROPERTY(double Validadecadastro MEMBER Validadecadastro)
    Q_PROPERTY(QString Permitealterarclientepdv MEMBER Permitealterarclientepdv)
    Q_PROPERTY(double Aliqirrf MEMBER Aliqirrf)
    Q_PROPERTY(double Vlrminimoirrf MEMBER Vlrminimoirrf)
    Q_PROPERTY(QString Usarcreditotodasfiliais MEMBER Usarcreditotodasfiliais)
    Q_PROPERTY(QString Pdvimportaformapagorc MEMBER Pdvimportaformapagorc)
    Q_PROPERTY(QString Travaprazoencerrapdv MEMBER Travaprazoencerrapdv)
    Q_PROPERTY(QString Selecionacodoperpdv MEMBER Selecionacodoperpdv)
    Q_PROPERTY(QString Icmsfretemaioraliquota MEMBER Icmsfretemaioraliquota)
    Q_PROPERTY(double Comissaominima MEMBER Comissaominima)
    Q_PROPERTY(QDate Dataminorc MEMBER Dataminorc)
    Q_PROPERTY(QString Pdvincluiprodauto MEMBER Pdvincluiprodauto)
    Q_PROPERTY(QString C0ntrolaregistroemuso MEMBER C0ntrolaregistroemuso)
    Q_PROPERTY(QString Controleentregafutura MEMBER Controleentregafutura)
    Q_PROPERTY(QString Bloqlibcredchdevolvido MEMBER Bloqlibcredchdevolvido)
    Q_PROPERTY(int Frete MEMBER Frete)
    Q_PROPERTY(int Decimaisquantidade MEMBER Decimaisquantidade)
    Q_PROPERTY(int Decimaisvalor MEMBER Decimaisvalor)
    Q_PROPERTY(QString Exibetipovenda MEMBER Exibetipovenda)
    Q_PROPERTY(QString Estoquefabrica MEMBER Estoquefabrica)
    Q_PROPERTY(QString Msgconfirmaitemorc MEMBER Msgconfirmaitemorc)
    Q_PROPERTY(QString Msgitensagregadosorc MEMBER Msgitensagregadosorc)
    Q_PROPERTY(QString Bxesttransonline MEMBER Bxesttransonline)
    Q_PROPERTY(QString Utilizacodfeednfs MEMBER Utilizacodfeednfs)
    Q_PROPERTY(QString Imprimeautorizentprod MEMBER Imprimeautorizentprod)
    Q_PROPERTY(int Tipobaixaestdigemnf MEMBER Tipobaixaestdigemnf)
    Q_PROPERTY(QString Dtmvgeraldtentrega MEMBER Dtmvgeraldtentrega)
    Q_PROPERTY(int Mostrainfcliente MEMBER Mostrainfcliente)
    Q_PROPERTY(QString Usavendedor2 MEMBER Usavendedor2)
    Q_PROPERTY(QString Despacessoriacliente MEMBER Despacessoriacliente)
    Q_PROPERTY(QString Caminhoorcrave MEMBER Caminhoorcrave)
    Q_PROPERTY(int Pdvsnaoexportados MEMBER Pdvsnaoexportados)
    Q_PROPERTY(double Percperdadevol MEMBER Percperdadevol)
    Q_PROPERTY(QString Modeloimp MEMBER Modeloimp)
    Q_PROPERTY(QString Codopernfservdentroest MEMBER Codopernfservdentroest)
    Q_PROPERTY(QString Codopernfservforaest MEMBER Codopernfservforaest)
    Q_PROPERTY(QString Imprimeaposf10pdv MEMBER Imprimeaposf10pdv)
    Q_PROPERTY(QString Geracxatodasnfvarped MEMBER Geracxatodasnfvarped)
    Q_PROPERTY(QString Mostragradepesqprod MEMBER Mostragradepesqprod)
    Q_PROPERTY(int Numformulario MEMBER Numformulario)
    Q_PROPERTY(QString Contviastransfestoque MEMBER Contviastransfestoque)
    Q_PROPERTY(int Diasconfirmatransf MEMBER Diasconfirmatransf)
    Q_PROPERTY(int Diasrecebetransf MEMBER Diasrecebetransf)
    Q_PROPERTY(QString Calcsubstcusto MEMBER Calcsubstcusto)
    Q_PROPERTY(QString Grupoetqprodpdv MEMBER Grupoetqprodpdv)
    Q_PROPERTY(QString Usargeneratornumnf MEMBER Usargeneratornumnf)
    Q_PROPERTY(QString Prodspiscofinsdadosadicnf MEMBER Prodspiscofinsdadosadicnf)
    Q_PROPERTY(QString Pedevendedoraberturaorc MEMBER Pedevendedoraberturaorc)
    Q_PROPERTY(QString Icmsfreteestado MEMBER Icmsfreteestado)
    Q_PROPERTY(QString Umaduplicatapornf MEMBER Umaduplicatapornf)
    Q_PROPERTY(QString Estoqueemtransito MEMBER Estoqueemtransito)
    Q_PROPERTY(QString Gerarecdtentrega MEMBER Gerarecdtentrega)
    Q_PROPERTY(QString Contrconfrectransf MEMBER Contrconfrectransf)
    Q_PROPERTY(QString Obrigartvorc MEMBER Obrigartvorc)
    Q_PROPERTY(QString Impvenctonfsemcr MEMBER Impvenctonfsemcr)
    Q_PROPERTY(QString Importaorcamentofat MEMBER Importaorcamentofat)
    Q_PROPERTY(QString Finalizaorcnf MEMBER Finalizaorcnf)
    Q_PROPERTY(QString Alteraprazonfvarped MEMBER Alteraprazonfvarped)
    Q_PROPERTY(QString Numerarorcauto MEMBER Numerarorcauto)
    Q_PROPERTY(int Importapdvnf MEMBER Importapdvnf)
    Q_PROPERTY(QString Validarestoquefatlote MEMBER Validarestoquefatlote)
    Q_PROPERTY(QString Confirmacancorc MEMBER Confirmacancorc)
    Q_PROPERTY(QString Trocausarmaiordesc MEMBER Trocausarmaiordesc)
    Q_PROPERTY(QString Exibefichacadastralcliente MEMBER Exibefichacadastralcliente)
    Q_PROPERTY(QString Exigecontroleentrega MEMBER Exigecontroleentrega)
    Q_PROPERTY(QString Controlaregistroemuso MEMBER Controlaregistroemuso)
    Q_PROPERTY(QString Bloqueiausuanaocolaborador MEMBER Bloqueiausuanaocolaborador)
    Q_PROPERTY(QString Liqvalorvariasfiliais MEMBER Liqvalorvariasfiliais)
    Q_PROPERTY(QString Menordescmattpvenda MEMBER Menordescmattpvenda)
    Q_PROPERTY(QString Solicitametragemm2 MEMBER Solicitametragemm2)
    Q_PROPERTY(int Integgeral MEMBER Integgeral)
    Q_PROPERTY(QString Codoperprontaentre MEMBER Codoperprontaentre)
    Q_PROPERTY(QString Controleentregaorc MEMBER Controleentregaorc)
    Q_PROPERTY(QString Permitevendasemplano MEMBER Permitevendasemplano)
    Q_PROPERTY(QString Pedirmidiapdv MEMBER Pedirmidiapdv)
    Q_PROPERTY(int Limiteinferiorfone MEMBER Limiteinferiorfone)
    Q_PROPERTY(int Limitesuperiorfone MEMBER Limitesuperiorfone)
    Q_PROPERTY(QString Filialtransflogada MEMBER Filialtransflogada)
    Q_PROPERTY(QString Descpadraotpvenda MEMBER Descpadraotpvenda)
    Q_PROPERTY(QString Desctpvendanoitem MEMBER Desctpvendanoitem)
    Q_PROPERTY(int Numerolinhasobs MEMBER Numerolinhasobs)
    Q_PROPERTY(QString Obsclienteobsorc MEMBER Obsclienteobsorc)
    Q_PROPERTY(QString Servorclaserseparado MEMBER Servorclaserseparado)
    Q_PROPERTY(QString Validamultiplosorc MEMBER Validamultiplosorc)
    Q_PROPERTY(QString Imprimepcocustomodelo1 MEMBER Imprimepcocustomodelo1)
    Q_PROPERTY(QString Importaorcfechado MEMBER Importaorcfechado)
    Q_PROPERTY(QString Alteracomponenteskit MEMBER Alteracomponenteskit)
    Q_PROPERTY(QString Usavendedor2orc MEMBER Usavendedor2orc)
    Q_PROPERTY(QString Utilizadav MEMBER Utilizadav)
    Q_PROPERTY(QString Alteraexcluiprodconftransf MEMBER Alteraexcluiprodconftransf)
    Q_PROPERTY(int Tipodav MEMBER Tipodav)
    Q_PROPERTY(double Comissaopadrao MEMBER Comissaopadrao)
    Q_PROPERTY(double Percentualperda_desc MEMBER Percentualperda_desc)
    Q_PROPERTY(double Percentualperda_exce MEMBER Percentualperda_exce)
    Q_PROPERTY(double Prazomaximo MEMBER Prazomaximo)
    Q_PROPERTY(double Prazomaxcob MEMBER Prazomaxcob)
    Q_PROPERTY(QString Obrigafabricantelote MEMBER Obrigafabricantelote)
    Q_PROPERTY(QString Tipovendainterior MEMBER Tipovendainterior)
    Q_PROPERTY(QString Tipovendaoutras MEMBER Tipovendaoutras)
    Q_PROPERTY(QString Repetedoctransf MEMBER Repetedoctransf)
    Q_PROPERTY(double Percpis MEMBER Percpis)
    Q_PROPERTY(double Perccofins MEMBER Perccofins)
    Q_PROPERTY(double Perccsll MEMBER Perccsll)
    Q_PROPERTY(double Vlrminpiscofins MEMBER Vlrminpiscofins)
    Q_PROPERTY(QString Codoperexterior MEMBER Codoperexterior)
    Q_PROPERTY(QString Caminhoimplaser2 MEMBER Caminhoimplaser2)
    Q_PROPERTY(QString Codoperprontaentredev MEMBER Codoperprontaentredev)
    Q_PROPERTY(QString Cliente_bloqueado_orc MEMBER Cliente_bloqueado_orc)
    Q_PROPERTY(double Vlrtolprodoc MEMBER Vlrtolprodoc)
    Q_PROPERTY(QString Imp_padrao_bol_manual MEMBER Imp_padrao_bol_manual)
    Q_PROPERTY(QString Tipopagamentobonus MEMBER Tipopagamentobonus)
    Q_PROPERTY(QString Tipopedidobonus MEMBER Tipopedidobonus)
    Q_PROPERTY(QString Anogerabonus MEMBER Anogerabonus)
    Q_PROPERTY(QString Anoexcluibonus MEMBER Anoexcluibonus)
    Q_PROPERTY(double Quantprodbonus MEMBER Quantprodbonus)
    Q_PROPERTY(QString Multdivbonus MEMBER Multdivbonus)
    Q_PROPERTY(double Fatorbonus MEMBER Fatorbonus)
    Q_PROPERTY(QString Mantercreditobonus MEMBER Mantercreditobonus)
    Q_PROPERTY(QString Gruposbonus MEMBER Gruposbonus)
    Q_PROPERTY(QString Clienteav MEMBER Clienteav)
    Q_PROPERTY(int Precotab_tipovenda MEMBER Precotab_tipovenda)
    Q_PROPERTY(int Contestoquelocal MEMBER Contestoquelocal)
    Q_PROPERTY(QString Altera_icms_conhec MEMBER Altera_icms_conhec)
    Q_PROPERTY(QString Focoorcnovo MEMBER Focoorcnovo)
    Q_PROPERTY(QString Un_saida_prod_fator_conversao MEMBER Un_saida_prod_fator_conversao)
    Q_PROPERTY(QString Tipoprodimppdvcontentrega MEMBER Tipoprodimppdvcontentrega)
    Q_PROPERTY(QString Tipotabimppdvcontentrega MEMBER Tipotabimppdvcontentrega)
    Q_PROPERTY(QString Baixaestoquenfauto MEMBER Baixaestoquenfauto)
    Q_PROPERTY(QString Autopreenchervol MEMBER Autopreenchervol)
    Q_PROPERTY(QString Dtsaidacomdtentrega MEMBER Dtsaidacomdtentrega)
    Q_PROPERTY(QString Exibirmsgtelavarpedintcaixa MEMBER Exibirmsgtelavarpedintcaixa)
    Q_PROPERTY(int Quantidademaximarpsporlote MEMBER Quantidademaximarpsporlote)
    Q_PROPERTY(QString Imprimedavimpfiscal MEMBER Imprimedavimpfiscal)
    Q_PROPERTY(QString Bioliberafatcli MEMBER Bioliberafatcli)
    Q_PROPERTY(QString Bioconsultacadcli MEMBER Bioconsultacadcli)
    Q_PROPERTY(int BloqTipoVendaClienteOrc MEMBER BloqTipoVendaClienteOrc)
    Q_PROPERTY(QString BloqueiaCepNaoCadastrado MEMBER BloqueiaCepNaoCadastrado)
    Q_PROPERTY(double Aliquotainss MEMBER Aliquotainss)
    Q_PROPERTY(int MultiplasLocalizacoesProduto MEMBER MultiplasLocalizacoesProduto)
    Q_PROPERTY(int ExibirMsgParaWindowsAntigo MEMBER ExibirMsgParaWindowsAntigo)
    Q_PROPERTY(int UsarCreditoTodasFiliaisFornece MEMBER UsarCreditoTodasFiliaisFornece)
    Q_PROPERTY(int Concatenar_Produto_Grade MEMBER Concatenar_Produto_Grade)
    Q_PROPERTY(QDate Data_Concatenar_Produto_Grade MEMBER Data_Concatenar_Produto_Grade)
    Q_PROPERTY(int Utiliza_Quantidade_Adicional MEMBER Utiliza_Quantidade_Adicional)
    Q_PROPERTY(double AliqIRRFProd MEMBER AliqIRRFProd)
    Q_PROPERTY(int ManterFiltrosNaTela MEMBER ManterFiltrosNaTela)
public:
    QString Mascpreco;
    QString Mascquant;
    int Exibecampolivre1 = 0;
    int Exibecampolivre2 = 0;
    int Exibecampolivre3 = 0;
    int Exibecampolivre4 = 0;
    QString Buscainteligref;
    double Percmaxdescnf = 0.0;
    QString Rateiafreteaoimportar;
    QString Precoavistapadrao;
    QString Emiteduplicatananf;
    QString Focopdv;
    QString Validacabec;
    QString Permitefecharorc;
    QString Bloqcancforadata;
    QString Codoperdentroestado;
    QString Codoperforaestado;
    QString Usuariosf11;
    QString Filtroimportaorc;
    QString Solicitausuarioorcamento;
    QString Caminhologocabeorc;
    double Percmaxdescorc = 0.0;
    QString Abatetrocanfentrega;
    QString Codoperdevolespecial;
    QString Devolsemprecredito;
    QString Caminhoimplaser;
    int Carenciadebitopdv = 0;
    QString Bloqueiaaltnfentforadata;
    QString Dtmvgeraldtpedido;
    QString Pegaprecoultimaentrada;
    QString Trocotrocageracredito;
    QString Ordemvctohistoricocli;
    QString Gerarrecdataentrega;
    QString Gerarrecdatafatura;
    QString Usaacrescimoprecoeditavel;
    QString Tipobalanca;
    QString Portabalanca;
    QString Mostraoc;
    QString Baixaestgrvpdv;
    QString Acaonfsemestoque;
    QString Infobstelaprin;
    int Decimaisqtdedignf = 0;
    QString Usuariosf12;
    QString Pedesenhasaidapdv;
    QString Fatorconversaounid;
    QString Pedesenhareimpressaopdv;
    QString Usafichacadastral;
    QString Usuariosfaturanf;
    QString Descnegativo;
    QString Gravavenda;
    QString Datanascimentoobrigatorio;
    QString Mudarcomissaonf;
    double Validadecadastro = 0.0;
    QString Permitealterarclientepdv;
    double Aliqirrf = 0.0;
    double Vlrminimoirrf = 0.0;
    QString Usarcreditotodasfiliais;
    QString Pdvimportaformapagorc;
    QString Travaprazoencerrapdv;
    QString Selecionacodoperpdv;
    QString Icmsfretemaioraliquota;
    double Comissaominima = 0.0;
    QDate Dataminorc;
    QString Pdvincluiprodauto;
    QString C0ntrolaregistroemuso;
    QString Controleentregafutura;
    QString Bloqlibcredchdevolvido;
    int Frete = 0;
    int Decimaisquantidade = 0;
    int Decimaisvalor = 0;
    QString Exibetipovenda;
    QString Estoquefabrica;
    QString Msgconfirmaitemorc;
    QString Msgitensagregadosorc;
    QString Bxesttransonline;
    QString Utilizacodfeednfs;
    QString Imprimeautorizentprod;
    int Tipobaixaestdigemnf = 0;
    QString Dtmvgeraldtentrega;
    int Mostrainfcliente = 0;
    QString Usavendedor2;
    QString Despacessoriacliente;
    QString Caminhoorcrave;
    int Pdvsnaoexportados = 0;
    double Percperdadevol = 0.0;
    QString Modeloimp;
    QString Codopernfservdentroest;
    QString Codopernfservforaest;
    QString Imprimeaposf10pdv;
    QString Geracxatodasnfvarped;
    QString Mostragradepesqprod;
    int Numformulario = 0;
    QString Contviastransfestoque;
    int Diasconfirmatransf = 0;
    int Diasrecebetransf = 0;
    QString Calcsubstcusto;
    QString Grupoetqprodpdv;
    QString Usargeneratornumnf;
    QString Prodspiscofinsdadosadicnf;
    QString Pedevendedoraberturaorc;
    QString Icmsfreteestado;
    QString Umaduplicatapornf;
    QString Estoqueemtransito;
    QString Gerarecdtentrega;
    QString Contrconfrectransf;
    QString Obrigartvorc;
    QString Impvenctonfsemcr;
    QString Importaorcamentofat;
    QString Finalizaorcnf;
    QString Alteraprazonfvarped;
    QString Numerarorcauto;
    int Importapdvnf = 0;
    QString Validarestoquefatlote;
    QString Confirmacancorc;
    QString Trocausarmaiordesc;
    QString Exibefichacadastralcliente;
    QString Exigecontroleentrega;
    QString Controlaregistroemuso;
    QString Bloqueiausuanaocolaborador;
    QString Liqvalorvariasfiliais;
    QString Menordescmattpvenda;
    QString Solicitametragemm2;
    int Integgeral = 0;
    QString Codoperprontaentre;
    QString Controleentregaorc;
    QString Permitevendasemplano;
    QString Pedirmidiapdv;
    int Limiteinferiorfone = 0;
    int Limitesuperiorfone = 0;
    QString Filialtransflogada;
    QString Descpadraotpvenda;
    QString Desctpvendanoitem;
    int Numerolinhasobs = 0;
    QString Obsclienteobsorc;
    QString Servorclaserseparado;
    QString Validamultiplosorc;
    QString Imprimepcocustomodelo1;
    QString Importaorcfechado;
    QString Alteracomponenteskit;
    QString Usavendedor2orc;
    QString Utilizadav;
    QString Alteraexcluiprodconftransf;
    int Tipodav = 0;
    double Comissaopadrao = 0.0;
    double Percentualperda_desc = 0.0;
    double Percentualperda_exce = 0.0;
    double Prazomaximo = 0.0;
    double Prazomaxcob = 0.0;
    QString Obrigafabricantelote;
    QString Tipovendainterior;
    QString Tipovendaoutras;
    QString Repetedoctransf;
    double Percpis = 0.0;
    double Perccofins = 0.0;
    double Perccsll = 0.0;
    double Vlrminpiscofins = 0.0;
    QString Codoperexterior;
    QString Caminhoimplaser2;
    QString Codoperprontaentredev;
    QString Cliente_bloqueado_orc;
    double Vlrtolprodoc = 0.0;
    QString Imp_padrao_bol_manual;
    QString Tipopagamentobonus;
    QString Tipopedidobonus;
    QString Anogerabonus;
    QString Anoexcluibonus;
    double Quantprodbonus = 0.0;
    QString Multdivbonus;
    double Fatorbonus = 0.0;
    QString Mantercreditobonus;
    QString Gruposbonus;
    QString Clienteav;
    int Precotab_tipovenda = 0;
    int Contestoquelocal = 0;
    QString Altera_icms_conhec;
    QString Focoorcnovo;
    QString Un_saida_prod_fator_conversao;
    QString Tipoprodimppdvcontentrega;
    QString Tipotabimppdvcontentrega;
    QString Baixaestoquenfauto;
    QString Autopreenchervol;
    QString Dtsaidacomdtentrega;
    QString Exibirmsgtelavarpedintcaixa;
    int Quantidademaximarpsporlote = 0;
    QString Imprimedavimpfiscal;
    QString Bioliberafatcli;
    QString Bioconsultacadcli;
    int BloqTipoVendaClienteOrc = 0;
    QString BloqueiaCepNaoCadastrado;
    double Aliquotainss = 0.0;
    int MultiplasLocalizacoesProduto = 0;
    int ExibirMsgParaWindowsAntigo = 1;
    int UsarCreditoTodasFiliaisFornece = 0;
    int Concatenar_Produto_Grade = 0;
    QDate Data_Concatenar_Produto_Grade;
    int Utiliza_Quantidade_Adicional = 0;
    double AliqIRRFProd = 0.0;
    int ManterFiltrosNaTela = 0;

    friend bool operator==(const TParatlm &, const TParatlm &) = default;
};
Q_DECLARE_METATYPE(TParatlm)

class TColParatlm : public QList<TParatlm>
{
};
